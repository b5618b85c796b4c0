/*
 * Loads drawings by name, checks them once and shares their immutable data between all copies of a
 * sprite. The data holds either SVG source or a texture, and Rasterize picks its path by which of
 * the two is there. An empty sprite has no data, and every getter answers it with an empty or zero
 * value.
 */
#include "Host/Graphics/Sprite.h"

#include <map>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "Host/Base/AppStatic.h"
#include "Host/Base/AssetError.h"
#include "Host/Base/Files.h"
#include "Host/Base/Strings.h"
#include "Host/Graphics/Raster/Bitmap.h"
#include "Host/Runtime/Resources.h"

namespace host {

struct Sprite::Data {
    std::string name;
    Vec2 size;
    Insets slices;
    size_t hash = 0;
    std::string svg;
    Texture texture;
};

namespace {

struct LoadedSprites {
    std::map<std::string, std::shared_ptr<const Sprite::Data>> byName;
};

// Four widths, where the first and third share the sprite's width and the second and fourth its
// height. In a 30 x 50 sprite "10 20 10 20" passes, as 20 <= 30 and 40 <= 50, while "20 20 20 20"
// fails with 40 > 30. No text at all means no slices.
std::optional<Insets> ParseSlices(std::string_view text, Vec2 size) {
    if (text.empty()) return Insets{};
    std::vector<float> widths;
    // A word that is no number becomes -1, so the check for negative widths rejects it too.
    for (const std::string_view word : SplitViews(text, " ")) widths.push_back(ParseNumber<float>(word).value_or(-1));
    if (widths.size() != 4 || std::ranges::min(widths) < 0) return std::nullopt;
    if (widths[0] + widths[2] > size.x || widths[1] + widths[3] > size.y) return std::nullopt;
    return Insets{widths[0], widths[1], widths[2], widths[3]};
}

Sprite::Data Read(const std::filesystem::path& file) {
    const auto broken = [&](std::string_view cause) {
        return AssetError(fmt::format("the sprite {} is broken: {}", file.string(), cause));
    };
    // A file that can't be read leaves the source empty, which then fails to parse and is reported
    // as broken.
    Sprite::Data data{.name = file.stem().string(), .svg = ReadFile(file).value_or("")};
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(data.svg.data(), data.svg.size());
    if (!result) throw broken(result.description());

    const pugi::xml_node root = document.child("svg");
    data.size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (data.size.x <= 0 || data.size.y <= 0) throw broken("it needs a width and a height");
    const std::optional<Insets> slices = ParseSlices(root.attribute("data-slice").value(), data.size);
    if (!slices) throw broken("data-slice needs four widths that fit inside it");
    data.slices = *slices;
    data.hash = std::hash<std::string>{}(data.svg);
    return data;
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
    Sprite sprite = TryLoad(name);
    if (!sprite) throw AssetError(fmt::format("the sprite \"{}\" is missing from assets/Art", name));
    return sprite;
}

Sprite Sprite::TryLoad(std::string_view name) {
    auto& loaded = AppStatic<LoadedSprites>().byName;
    // Names that differ only in ASCII case share one entry, and so compare equal, since sprites
    // are compared by their data pointer.
    const std::string key = ToLowerAscii(name);
    if (const auto found = loaded.find(key); found != loaded.end()) return Sprite(found->second);
    const std::optional<std::filesystem::path> file = Resources::FindBelow("Art", name);
    if (!file) return {};
    // Read runs before the entry is made, so a broken file throws without leaving anything in the
    // cache.
    return Sprite(loaded.emplace(key, std::make_shared<const Data>(Read(*file))).first->second);
}

Sprite Sprite::FromTexture(Texture texture) {
    if (!texture) return {};
    const Vec2 size = texture.Size();
    // The id of the pixels stands in for a hash of their content.
    const size_t hash = texture.Pixels()->id;
    return Sprite(std::make_shared<const Data>(Data{.size = size, .hash = hash, .texture = std::move(texture)}));
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _data ? _data->name : none;
}

Vec2 Sprite::Size() const {
    return _data ? _data->size : Vec2{};
}

Insets Sprite::Slices() const {
    return _data ? _data->slices : Insets{};
}

Sprite Sprite::Greyscale() const {
    if (!_data || _data->texture) return *this;
    Data grey = *_data;
    // Just behind the opening svg tag, so that the group encloses all of the drawing.
    const size_t content = grey.svg.find('>', grey.svg.find("<svg")) + 1;
    const size_t end = grey.svg.rfind("</svg>");
    if (end == std::string::npos) return *this;
    // The later position goes first: inserting at the front would shift `end`.
    grey.svg.insert(end, "</g>");
    grey.svg.insert(content,
                    R"svg(<filter id="greyscale" color-interpolation-filters="sRGB">)svg"
                    R"svg(<feColorMatrix type="saturate" values="0"/></filter><g filter="url(#greyscale)">)svg");
    // The source has changed, and with the old hash the grey drawing would pass for the coloured
    // one.
    grey.hash = std::hash<std::string>{}(grey.svg);
    return Sprite(std::make_shared<const Data>(std::move(grey)));
}

Texture Sprite::Rasterize(int width, int height) const {
    if (!_data) return {};
    return _data->texture ? _data->texture.Resized(width, height) : Texture::FromSvg(_data->svg, width, height);
}

size_t Sprite::Hash() const {
    return _data ? _data->hash : 0;
}

}  // namespace host
