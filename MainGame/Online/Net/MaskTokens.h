#pragma once

#include <string>

namespace sumlace {

/// A request's or reply's body as it may be written to the log: with "***" in place of every token.
std::string MaskTokens(const std::string& body);

}  // namespace sumlace
