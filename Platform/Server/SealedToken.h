#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Tokens of the form "<subject>_<seal>". They prove themselves, so the server keeps no list of them and they stay
/// valid in later runs. A token for one purpose is worth nothing for another.
namespace platform::SealedToken {

/// The subject holds no "_".
std::string Issue(std::string_view purpose, const std::string& subject);
/// The subject of a token that was issued here; nothing for any other text.
std::optional<std::string> Open(std::string_view purpose, const std::string& token);

/// Compares in a time that gives away nothing about where the texts differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace platform::SealedToken
