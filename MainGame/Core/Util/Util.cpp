/*
 * Gathers independent helpers for text, chance, board distances, pointer geometry and the host
 * system, which keep no state of their own between calls. The mail check is layered: IsEmail
 * splits at the "@" and gives the halves to IsMailbox and IsMailDomain, which build on IsWord and
 * its tests of decoded characters.
 */
#include "MainGame/Core/Util/Util.h"

#include <algorithm>
#include <cstdlib>

#include <malloc.h>

#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "Host/Input/Input.h"
#include "Host/Runtime/Background.h"
#include "Host/Runtime/Screen.h"
#include "Host/Runtime/SystemInfo.h"
#include "MainGame/Game/Board/ForwardData.h"

namespace sumlace::Util {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiWordCharacter(char32_t c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// Letters of other scripts count too, but not the blocks of punctuation, symbols and emoji.
bool IsWordCharacter(char32_t c) {
    // "é" (U+00E9) and "か" (U+304B) pass, while "…" (U+2026) falls in the gap between the ranges.
    return IsAsciiWordCharacter(c) || (c >= 0xC0 && c < 0x2000 && c != U'×' && c != U'÷') ||
           (c >= 0x3040 && c < 0xD800);
}

bool IsWord(std::string_view text) {
    // all_of is true for an empty range, so without the first test the empty part in "a..b" would
    // count as a word.
    return !text.empty() && std::ranges::all_of(host::DecodeUtf8(text), IsWordCharacter);
}

bool IsMailbox(std::string_view name) {
    const std::vector<std::string_view> parts = host::SplitViews(name, ".");
    return !parts[0].empty() &&
           std::ranges::all_of(parts[0], [](char c) { return IsAsciiWordCharacter(c) || c == '-'; }) &&
           std::all_of(parts.begin() + 1, parts.end(), IsWord);
}

bool IsMailDomain(std::string_view domain) {
    const std::vector<std::string_view> labels = host::SplitViews(domain, ".");
    // Counted in characters, not bytes: "рф" has length 2 though it takes four bytes in UTF-8.
    const size_t lastLength = host::DecodeUtf8(labels.back()).size();
    return labels.size() >= 2 && std::ranges::all_of(labels, IsWord) && lastLength >= 2 && lastLength <= 5;
}

}  // namespace

host::Timer Delay(host::Lifetime owner, double second, std::function<void()> callback) {
    return host::DelayRealTime(std::move(owner), second, std::move(callback));
}

int ExtractFigure(std::string_view str) {
    std::string digits(str);
    // Signs and points go too, so "-1.5" gives 15.
    std::erase_if(digits, [](char c) { return !IsDigit(c); });
    const std::optional<int> figure = host::ParseNumber<int>(digits);
    if (!figure) throw std::invalid_argument(fmt::format("the digits of \"{}\" make no number", str));
    return *figure;
}

bool IsEmail(std::string_view inputData) {
    const std::vector<std::string_view> halves = host::SplitViews(host::Trim(inputData), "@");
    // Exactly two halves means exactly one "@".
    return halves.size() == 2 && IsMailbox(halves[0]) && IsMailDomain(halves[1]);
}

host::Color ColorHtmlString(std::string_view htmlStr, float alpha) {
    // The alpha is set last, so it applies to the black fallback as well.
    return host::Color::Parse("#" + std::string(htmlStr)).value_or(host::Color{0, 0, 0}).WithAlpha(alpha);
}

int GetDecimalPlace(int number, int place) {
    if (place < 1) return 0;
    // Each step drops the lowest digit: for 5372 and place 3, 5372 becomes 537, then 53, and the
    // result is 3. Stopping at zero keeps a huge place from looping on.
    for (; place > 1 && number != 0; --place) number /= 10;
    return number % 10;
}

float PlatformVersion() {
    const std::string system = host::SystemInfo::OperatingSystem();
    host::Log::Info(system);
    return host::ParseNumber<float>(host::SplitViews(system, " ").back()).value_or(0);
}

bool RandomBool() {
    return host::Random::Range(0, 2) == 0;
}

bool RandomBool(int probability) {
    // The lowest draw is 1, so 0 percent never succeeds, and 100 always does.
    return probability >= host::Random::Range(1, 100);
}

const ForwardDetail& GetReverseForward(const ForwardDetail& forward) {
    switch (forward.forward) {
        case MapGridArrowForward::Left: return ForwardData::Right;
        case MapGridArrowForward::Up: return ForwardData::Down;
        case MapGridArrowForward::Down: return ForwardData::Up;
        // Right has no case of its own and gets its opposite here.
        default: return ForwardData::Left;
    }
}

int CalcManhattanDistance(Position u, Position v) {
    return std::abs(u.x - v.x) + std::abs(u.y - v.y);
}

int CalcEulerDistance(Position u, Position v) {
    const Position step = u - v;
    // From (0, 0) to (3, 4) this gives 25, not 5. Compare it with squared distances.
    return step.x * step.x + step.y * step.y;
}

bool IsPointInRect(host::Vec2 point, const host::Rect& rect, float extra) {
    // The growth applies to both sides: a width of 10 with an extra of 0.5 gains 5 on each and
    // becomes 20.
    const host::Vec2 min = rect.min - rect.Size() * extra;
    const host::Vec2 max = rect.max + rect.Size() * extra;
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

host::Vec2 GetWorldPosition() {
    return host::Screen::ToWorld(host::Input::PointerPosition());
}

void CleanRAM() {
    // malloc_trim can take a while on a large heap, so it is kept off the calling thread.
    host::RunInBackground([] { malloc_trim(0); });
}

}  // namespace sumlace::Util
