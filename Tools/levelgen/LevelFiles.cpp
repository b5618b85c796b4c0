/*
 * Stores each level as gzipped JSON in a file of its own, named after the level's index within its
 * folder, and reads it back by the same path.
 */
#include "Tools/levelgen/LevelFiles.h"

#include <fstream>

#include "Host/Base/Files.h"
#include "Host/Base/Gzip.h"
#include "MainGame/Game/Rules/LevelFileData.h"

namespace levelgen {
namespace {

using namespace sumlace;
namespace fs = std::filesystem;

fs::path LevelPath(const fs::path& root, const Folder& folder, int index) {
    return root / folder.path / LevelFileName(index).append(LevelFileExtension);
}

}  // namespace

LevelConfigData ReadLevel(const fs::path& file) {
    const std::optional<std::string> bytes = host::ReadFile(file);
    if (!bytes) throw std::runtime_error("can't read " + file.string());
    return ParseLevel(UnpackLevelFile(*bytes));
}

// Reads the indices from 0 up to the folder's count, so one unreadable file fails the whole
// folder.
Levels ReadFolder(const fs::path& root, const Folder& folder) {
    Levels levels;
    for (int index = 0; index < folder.count; ++index) levels.push_back(ReadLevel(LevelPath(root, folder, index)));
    return levels;
}

void WriteFolder(const fs::path& root, const Folder& folder, const Levels& levels) {
    fs::create_directories(root / folder.path);
    // The name comes from the level's own index and not from its position in the list.
    for (const LevelConfigData& level : levels) {
        // Not written atomically one by one: the build marks the whole tree as complete at the end.
        const fs::path path = LevelPath(root, folder, level.index);
        std::ofstream file(path, std::ios::binary);
        // The flush brings write errors to light before the check below; the destructor would
        // swallow them.
        file << host::Gzip(level.ConvertToFileData().ToJson()) << std::flush;
        if (!file) throw std::runtime_error("can't write " + path.string());
    }
}

}  // namespace levelgen
