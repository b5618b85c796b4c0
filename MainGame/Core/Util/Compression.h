#pragma once

#include <future>
#include <string>
#include <string_view>

// Gzip of a whole buffer. Unpacking throws std::runtime_error for damaged data, or passes that on through the future.
namespace sumlace::Util {

std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view bytes);
std::future<std::string> CompressAsync(std::string bytes);
std::future<std::string> DecompressAsync(std::string bytes);

}  // namespace sumlace::Util

namespace sumlace::GameConfig {
using Util::Compress, Util::CompressAsync, Util::Decompress, Util::DecompressAsync;
}
