#pragma once

#include <string>
#include <string_view>

// Binary data travels in std::string everywhere in this code base.
namespace host {

/// The level of the smallest output, and the slowest.
inline constexpr int GzipSmallestOutput = 9;
/// `level` runs from 1, the fastest, to GzipSmallestOutput; -1 is zlib's own balance of the two.
std::string Gzip(std::string_view bytes, int level = -1);

/// Throws std::runtime_error for data that is not a whole gzip stream or that unpacks to more than `maxSize`.
std::string Gunzip(std::string_view bytes, size_t maxSize = size_t{256} << 20);

}  // namespace host
