#include "MainGame/Core/Launch/LaunchManager.h"

#include "Host/Runtime/Application.h"
#include "MainGame/Ads/Policy/AdManager.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Native/PlatformUtil.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Flow/GameManager.h"
#include "MainGame/Online/Analytics/AnalyticService.h"

namespace sumlace {
namespace {

/// 1.1.5, as Util::ExtractFigure reads it.
constexpr int FirstVersionWithLadders = 115;
constexpr double BannerReturnSeconds = 0.6;

/// A saved version that doesn't read must neither stop every start nor have the player's ladders rewritten. Every
/// version writes its own at each start, so a save that has been launched before and holds no text there (the key
/// gone, null, a number) was edited or damaged, and says nothing of an older version either.
bool LacksLadders(const std::optional<std::string>& version) {
    if (!version) return false;
    try {
        return Util::ExtractFigure(*version) < FirstVersionWithLadders;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace

void LaunchManager::Init() {
    InitDate();
    InitVersionInfo();
}

bool LaunchManager::AskDailyAwardByCurDay(DateTime lastGetAwardDateTime) const {
    return !TimeTool::IsSameDay(DateTime::Now(), lastGetAwardDateTime);
}

void LaunchManager::InitDate() {
    StatusUtil::LaunchTime.Add(1);
    const DateTime now = DateTime::Now();
    if (TimeTool::IsSameDay(now, StatusUtil::LaunchDate.Get())) {
        VelkLog::Log(this, "", "Old Day");
        return;
    }
    GameManager::Instance().SetNewDayFlag(true);
    StatusUtil::LaunchDay.Add(1);
    VelkLog::Log(this, "", "New Day");
    StatusUtil::LaunchDate.Set(now);
}

void LaunchManager::InitVersionInfo() {
    const std::string version = host::Application::Version();
    const std::string previous = StatusUtil::CurrentVersion.Get();
    const bool isFirstLaunch = StatusUtil::LaunchTime.Get() == 1;
    if (isFirstLaunch) {
        StatusUtil::InstallVersion.Set(version);
    } else if (previous != version) {
        IsNeedSyncClassicLevelData =
            LacksLadders(StatusUtil::Load<std::optional<std::string>>(StatusUtil::CurrentVersion.name, std::nullopt));
        StatusUtil::UpdateFromVersion.Set(previous);
    }
    StatusUtil::IsNewPlayer.Set(isFirstLaunch);
    StatusUtil::CurrentVersion.Set(version);
}

void LaunchManager::OnApplicationFocus(bool focus) {
    host::EventBus::Send<GEvent_Application_Pause>();
    if (!IsInited) return;

    if (focus) {
        Util::Delay(this, BannerReturnSeconds, [] { AdManager::Instance().ShowBanner(); });
        PlatformUtil::ClearApplicationIconBadgeNumber();
        return;
    }
    LevelAppTime = TimeTool::GetUtcSecond();
    AdManager::Instance().HideBanner();
    host::EventBus::Send<GEvent_Application_Loss_Focus>();
    if (!TestManager::Instance().Product) AnalyticService::Instance().SaveAnalyticItemDicStr();
}

void LaunchManager::OnApplicationPause(bool pause) {
    if (!IsInited) return;
    if (pause) {
        AdManager::Instance().HideBanner();
        host::EventBus::Send<GEvent_Application_Pause>();
    }
    AnalyticService::Instance().OnAPause(pause);
}

void LaunchManager::OnApplicationQuit() {
    host::EventBus::Send<GEvent_Application_Quit>();
}

}  // namespace sumlace
