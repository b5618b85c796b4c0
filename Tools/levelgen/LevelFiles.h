#pragma once

#include <filesystem>

#include "Tools/levelgen/Generator.h"

// The level files on disk. Failures throw std::runtime_error.
namespace levelgen {

sumlace::LevelConfigData ReadLevel(const std::filesystem::path& file);
Levels ReadFolder(const std::filesystem::path& root, const Folder& folder);
void WriteFolder(const std::filesystem::path& root, const Folder& folder, const Levels& levels);

}  // namespace levelgen
