#pragma once

#include <string>

namespace sumlace {

/// What the log shows in place of a token.
inline constexpr char MaskedToken[] = "***";

/// A request's or reply's body as it may be written to the log: with "***" in place of every token.
std::string MaskTokens(const std::string& body);
/// A reply's body as the log shows it: masked, and when it is long, only its start and its length.
std::string MaskedStart(const std::string& body);

}  // namespace sumlace
