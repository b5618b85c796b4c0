/*
 * Loads the font list, shapes text through one lazily made Shaper, and caches the results. A
 * request first shapes the text unwrapped and asks for a wrapped result when that is too wide;
 * both go through State::Shape, which looks in two caches before it uses the shaper. The shaper
 * may be built on a warm-up thread, so other code reaches it through ReadyShaper, which waits for
 * that thread. A change of language empties the caches and raises the generation.
 */
#include "Host/Graphics/Type/Typesetter.h"

#include <thread>
#include <unordered_map>
#include <utility>

#include "Host/Base/AppStatic.h"
#include "Host/Base/AssetError.h"
#include "Host/Base/Strings.h"
#include "Host/Graphics/Raster/Hash.h"
#include "Host/Graphics/Type/Shaper.h"
#include "Host/Runtime/Resources.h"

namespace host {
namespace {

/// Memory goes mostly by the glyph, so a cache is measured in bytes of text, and a few more for each entry.
constexpr size_t CacheCapacity = 12000;
// Gives even an empty text some weight, so that entries can't pile up uncounted.
constexpr size_t EntryWeight = 8;

std::vector<FontAsset> ReadFontAssets() {
    std::vector<FontAsset> fonts;
    for (const std::string& line : Split(Resources::Load("fonts"), "\n")) {
        // The '#' has to be the very first character, as this test looks at the untrimmed line.
        if (Trim(line).empty() || line.starts_with('#')) continue;
        const std::vector<std::string> words = Split(Trim(line), " ");
        // "Body 400 Some Font" gives the name "Body", the weight 400 and the remainder "Some
        // Font", which may hold spaces.
        const std::optional<int> weight = words.size() >= 3 ? ParseNumber<int>(words[1]) : std::nullopt;
        if (!weight) throw AssetError("assets/fonts.txt has a broken line: " + line);
        fonts.push_back({words[0], *weight, Join({words.begin() + 2, words.end()}, " ")});
    }
    // DefaultFont takes the front of this list, so it must not be empty.
    if (fonts.empty()) throw AssetError("assets/fonts.txt lists no font");
    return fonts;
}

}  // namespace

struct Typesetter::State {
    using Cache = std::unordered_map<uint64_t, std::shared_ptr<const ShapedText>>;

    const FontAsset* Find(std::string_view name) const {
        const auto found = std::ranges::find(fonts, name, &FontAsset::name);
        return found == fonts.end() ? nullptr : &*found;
    }

    Shaper& ReadyShaper() {
        // The join ends the thread's use of the shaper before this thread touches it. Afterwards
        // the thread is no longer joinable, so later calls don't wait.
        if (warmUp.joinable()) warmUp.join();
        if (!shaper) shaper.emplace();
        return *shaper;
    }

    // Two caches take turns: whatever wasn't asked for while one filled up is forgotten.
    std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextStyle& style, std::optional<float> width) {
        const std::hash<std::string_view> hash;
        // A width of -1 stands for no wrapping. Widths to wrap at are clamped to 0 or more by the
        // caller, so they differ from it.
        const uint64_t key = Hash::Of(hash(text), hash(style.font), style.fontSize, style.rich, width.value_or(-1));
        if (const auto found = recent.find(key); found != recent.end()) return found->second;

        const auto found = older.find(key);
        // The font must be in the list, because Find's result is dereferenced; HasFont tells
        // beforehand. `shaped` holds its own reference, so the result survives when `older` is
        // replaced below.
        const auto shaped = found != older.end() ? found->second
                                                 : std::make_shared<const ShapedText>(ReadyShaper().Shape(
                                                       text, *Find(style.font), style, language, width));
        // With texts of 100 bytes each entry weighs 108, so 112 entries bring the weight to 12096
        // and the next new one starts a fresh cache.
        if (recentWeight >= CacheCapacity) {
            older = std::exchange(recent, {});
            recentWeight = 0;
        }
        recentWeight += text.size() + EntryWeight;
        // A result found in `older` is entered here again, which carries it past the next swap.
        return recent[key] = shaped;
    }

    std::vector<FontAsset> fonts = ReadFontAssets();
    std::string language = "en";
    std::optional<Shaper> shaper;
    Cache recent;
    Cache older;
    size_t recentWeight = 0;
    // Declared last and so destroyed first: the jthread joins before the fonts and the shaper that
    // it uses go away.
    std::jthread warmUp;
};

Typesetter& Typesetter::Instance() {
    return AppStatic<Typesetter>();
}

Typesetter::Typesetter() : _state(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
Typesetter::~Typesetter() = default;

void Typesetter::WarmUp() {
    if (_state->warmUp.joinable() || _state->shaper) return;
    // The language is copied, so SetLanguage may replace the string while the thread runs. The
    // state can be held by reference, as it stays at one heap address.
    _state->warmUp = std::jthread([&state = *_state, language = _state->language] {
        state.shaper.emplace();
        for (const FontAsset& font : state.fonts) state.shaper->Shape("A1", font, {font.name, 48, false}, language, {});
    });
}

const std::string& Typesetter::DefaultFont() const {
    return _state->fonts.front().name;
}

bool Typesetter::HasFont(std::string_view name) const {
    return _state->Find(name) != nullptr;
}

void Typesetter::SetLanguage(std::string_view culture) {
    std::string language = GlyphLanguage(culture);
    if (language == _state->language) return;
    _state->language = std::move(language);
    // The cache key doesn't contain the language, so old entries would otherwise be returned for
    // the new one.
    _state->recent.clear();
    _state->older.clear();
    // TextBlock notes the generation it was built in, which lets a stale block be recognized.
    ++_generation;
}

std::shared_ptr<const ShapedText> Typesetter::Shape(std::string_view text, const TextStyle& style,
                                                    std::optional<float> wrapWidth) {
    // Most texts need no wrapping, and then one result serves every width. The slack absorbs rounding, for a text
    // that was given exactly its preferred width.
    constexpr float Slack = 0.05f;
    std::shared_ptr<const ShapedText> unwrapped = _state->Shape(text, style, std::nullopt);
    if (!wrapWidth || unwrapped->width <= *wrapWidth + Slack) return unwrapped;
    return _state->Shape(text, style, std::max(*wrapWidth, 0.0f));
}

}  // namespace host
