/*
 * Parses and writes JSON without throwing on malformed text: bad input gives nothing, and bad
 * UTF-8 is replaced on output.
 */
#include "Host/Base/Json.h"

namespace host {
namespace {

// Copying and writing a value recurse, so a hostile text could otherwise overflow the stack.
bool IsNestedTooDeep(std::string_view text) {
    constexpr int MaxDepth = 64;
    int depth = 0;
    bool inString = false;
    // Stops at the first bracket past the limit, so 65 open ones are refused and 64 pass.
    for (size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so a quote after a backslash doesn't end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > MaxDepth;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsNestedTooDeep(text)) return std::nullopt;
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace host
