#pragma once

#include <map>
#include <string>

namespace platform {

/// The bytes of each file, by its path in the archive.
using ZipFiles = std::map<std::string, std::string>;

/// The same files give the same bytes. Nothing is deflated, as pictures and levels are compressed already.
/// Throws std::runtime_error.
std::string WriteZip(const ZipFiles& files);

}  // namespace platform
