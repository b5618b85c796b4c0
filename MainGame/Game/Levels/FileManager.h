#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Game/Rules/LevelConfigData.h"

namespace sumlace {

/// Loads level files. One that is there but is broken, or unsafe to play, throws LevelError.
class FileManager : public VelkSingleton<FileManager> {
public:
    void Init() {}

    /// The JSON text of a built-in level, such as "Daily/Level000223"; empty when there is none.
    std::string LoadConfigDataString(const std::string& path) const;
    std::optional<LevelConfigData> LoadLevelConfig(const std::string& path) const;
    /// A level of an unpacked event pack. A missing file gives a level of 0 × 0 cells.
    LevelConfigData LoadEventLevelConfig(const std::filesystem::path& path) const;
};

}  // namespace sumlace
