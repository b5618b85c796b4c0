#pragma once

#include <string>
#include <string_view>

// Binary data travels in std::string everywhere in this code base.
namespace host {

std::string Gzip(std::string_view bytes);

/// Throws std::runtime_error for data that is not a whole gzip stream or that unpacks to more than `maxSize`.
std::string Gunzip(std::string_view bytes, size_t maxSize = size_t{256} << 20);

}  // namespace host
