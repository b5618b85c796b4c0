/*
 * Reads level files and turns them into parsed levels. Built-in levels come from the game's
 * resources as text that is then parsed, while event levels are read straight from a path on disk.
 */
#include "MainGame/Game/Levels/FileManager.h"

#include "Host/Base/Files.h"
#include "Host/Base/Log.h"
#include "Host/Runtime/Resources.h"
#include "MainGame/Game/Rules/LevelFileData.h"

namespace sumlace {

std::string FileManager::LoadConfigDataString(const std::string& path) const {
    host::Log::Info(path);
    // "Daily/Level000223" is looked up as "Level/Daily/Level000223", so callers leave the folder
    // out.
    const std::optional<std::string> bytes = host::Resources::TryLoad("Level/" + path);
    return bytes ? UnpackLevelFile(*bytes) : "";
}

std::optional<LevelConfigData> FileManager::LoadLevelConfig(const std::string& path) const {
    const std::string text = LoadConfigDataString(path);
    if (text.empty()) return std::nullopt;
    return ParseLevel(text);
}

LevelConfigData FileManager::LoadEventLevelConfig(const std::filesystem::path& path) const {
    const std::optional<std::string> bytes = host::ReadFile(path);
    return bytes ? ParseLevel(UnpackLevelFile(*bytes)) : LevelConfigData();
}

}  // namespace sumlace
