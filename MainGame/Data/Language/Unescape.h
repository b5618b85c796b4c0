#pragma once

#include <string>
#include <string_view>

namespace sumlace {

/// Resolves backslash sequences, which is how a table cell holds a line break or a "|": \n and its kin, \xHH,
/// \uHHHH, \cX, up to three octal digits, and a backslash before punctuation. A malformed one is left as it stands.
std::string Unescape(std::string_view text);

}  // namespace sumlace
