#pragma once

#include <cstdint>

#include "MainGame/Core/Base/VelkMonoSingleton.h"
#include "MainGame/Core/Util/DateTime.h"

namespace sumlace {

/// Counts launches, days and versions, and turns the host's focus, pause and quit hooks into bus records.
class LaunchManager : public VelkMonoSingleton<LaunchManager> {
public:
    void Init();
    /// Whether today is another day than the given one.
    bool AskDailyAwardByCurDay(DateTime lastGetAwardDateTime) const;

    /// The app was updated from a version that had no ladders, so their counters have to be derived.
    bool IsNeedSyncClassicLevelData = false;
    /// Set by the preload screen when it has finished. Until then pause and focus aren't acted on.
    bool IsInited = false;
    /// Set by screens that send the player out of the app or show a system dialog.
    bool LeaveAppByUser = false;
    /// When focus was last lost (see TimeTool).
    uint32_t LevelAppTime = 0;

protected:
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

private:
    void InitDate();
    void InitVersionInfo();
};

}  // namespace sumlace
