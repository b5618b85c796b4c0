/*
 * Fills numbered placeholders in one pass from left to right. Inserted arguments aren't scanned
 * again, so braces inside them stay as they are.
 */
#include "MainGame/Core/Util/Format.h"

#include "Host/Base/Strings.h"

namespace sumlace::Util {

std::string FormatTexts(std::string_view format, const std::vector<std::string>& arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (format.substr(at + 1).starts_with(character)) {
            text += format[++at];
        } else {
            // A lone '}' gets npos as its end, so it fails the check below just like an unclosed
            // '{'. The oversized length this gives substr is clamped.
            const size_t end = character == '{' ? format.find('}', at) : format.npos;
            const auto index = host::ParseNumber<size_t>(format.substr(at + 1, end - at - 1));
            if (end == format.npos || !index || *index >= arguments.size()) {
                throw FormatError(fmt::format("\"{}\" can't be filled with {} values", format, arguments.size()));
            }
            text += arguments[*index];
            at = end;
        }
    }
    return text;
}

}  // namespace sumlace::Util
