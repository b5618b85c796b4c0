/*
 * Turns the text attributes of a template element into typed values and keeps track of which ones
 * were asked for. The typed overloads here go through ReadWith, which fetches the text with the
 * string overload, parses it and throws through FailValue when the parser gives nothing.
 * CheckAllRead belongs after the last read, since it rejects whatever is still unmarked by then.
 */
#include "Host/Template/Attributes.h"

#include <fmt/core.h>

#include "Host/Base/Strings.h"

namespace host {
namespace {

using Numbers = std::vector<float>;

template <class T, class Parser>
bool ReadWith(Attributes& attributes, std::string_view name, T& value, Parser parse) {
    std::string text;
    if (!attributes.Read(name, text)) return false;
    const std::optional<T> parsed = parse(text);
    // FailValue throws, so the next line always has a parsed value. An absent attribute has
    // already returned with `value` untouched.
    if (!parsed) attributes.FailValue(name);
    value = *parsed;
    return true;
}

std::optional<bool> ParseBool(std::string_view text) {
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

std::optional<Numbers> ParseNumbers(std::string_view text) {
    Numbers numbers;
    for (const std::string_view piece : SplitViews(text, ",")) {
        const std::optional<float> number = ParseNumber<float>(Trim(piece));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// One number serves as both front and back: "5" gives {5, 5}, "3,4" gives {3, 4}.
std::optional<Vec2> ParseVec2(std::string_view text) {
    const std::optional<Numbers> n = ParseNumbers(text);
    if (!n || n->size() > 2) return std::nullopt;
    return Vec2{n->front(), n->back()};
}

std::optional<Insets> ParseInsets(std::string_view text) {
    const std::optional<Numbers> n = ParseNumbers(text);
    // Counts of 1, 2 and 4 divide 4 evenly, 3 or 5 don't. The index wraps around, so "10,20" gives
    // left 10, top 20, right 10, bottom 20.
    if (!n || 4 % n->size() != 0) return std::nullopt;
    const auto at = [&n](size_t i) { return (*n)[i % n->size()]; };
    return Insets{at(0), at(1), at(2), at(3)};
}

}  // namespace

bool Attributes::Read(std::string_view name, std::string& value) {
    for (size_t i = 0; i < _node.attributes.size(); ++i) {
        if (_node.attributes[i].name != name) continue;
        value = _node.attributes[i].value;
        // `_read` runs parallel to the node's attributes, so their number and order must not
        // change while this object is in use.
        _read[i] = true;
        return true;
    }
    return false;
}

bool Attributes::Read(std::string_view name, bool& value) {
    return ReadWith(*this, name, value, ParseBool);
}

bool Attributes::Read(std::string_view name, int& value) {
    return ReadWith(*this, name, value, ParseNumber<int>);
}

bool Attributes::Read(std::string_view name, float& value) {
    return ReadWith(*this, name, value, ParseNumber<float>);
}

bool Attributes::Read(std::string_view name, std::vector<float>& value) {
    return ReadWith(*this, name, value, ParseNumbers);
}

bool Attributes::Read(std::string_view name, Vec2& value) {
    return ReadWith(*this, name, value, ParseVec2);
}

bool Attributes::Read(std::string_view name, Insets& value) {
    return ReadWith(*this, name, value, ParseInsets);
}

bool Attributes::Read(std::string_view name, Color& value) {
    return ReadWith(*this, name, value, Color::Parse);
}

void Attributes::CheckAllRead() const {
    for (size_t i = 0; i < _read.size(); ++i) {
        if (!_read[i]) _node.Fail(fmt::format(R"({} has no attribute "{}")", _node.type, _node.attributes[i].name));
    }
}

void Attributes::FailValue(std::string_view name) const {
    const std::string* value = _node.FindAttribute(name);
    // The second text serves callers that demand an attribute which the element lacks.
    _node.Fail(value ? fmt::format(R"({}="{}" is not valid)", name, *value) : fmt::format("{} is missing", name));
}

}  // namespace host
