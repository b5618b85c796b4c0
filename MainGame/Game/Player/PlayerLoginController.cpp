/*
 * Measures play time in slices between calls and gathers the career figures with their milestones.
 * Each update closes the slice that began at the previous one and moves its whole seconds to the
 * save, from which the career figures are then read. Login days come from the user info instead.
 */
#include "MainGame/Game/Player/PlayerLoginController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "Host/Runtime/Time.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Data/Items/UserInfoManager.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Player/Milestones.h"

namespace sumlace {

void PlayerLoginController::Init() {
    // Has to run before the first update, which would otherwise count everything since the clock's
    // zero as played.
    _currentTime = host::Time::Now();
    _uncountedSeconds = 0;
    const int completed = LevelManager::Instance().GetTotalGameCompleteCount();
    // The saved total can rise here but never drop, even when the counters add up to less.
    if (completed > StatusUtil::TotalCompleteGameCount.Get()) StatusUtil::TotalCompleteGameCount.Set(completed);
}

// Every focus change pauses the app, so the slices are often a fraction of a second. Rounded one by one they would
// add up to far more than was played; the part of a second is carried over to the next slice instead.
void PlayerLoginController::UpdateLoginTime() {
    const double now = host::Time::Now();
    // The exchange starts the next slice at once, so no time is counted twice. A clock that was
    // set back counts as zero.
    _uncountedSeconds += std::max(now - std::exchange(_currentTime, now), 0.0);
    const double whole = std::floor(_uncountedSeconds);
    // The fraction stays for the next call: 0.6 left over and a slice of 0.7 make 1.3, which saves
    // 1 and keeps 0.3.
    if (whole < 1) return;
    _uncountedSeconds -= whole;
    // Capped before the cast, since converting a double beyond the range of int is undefined.
    StatusUtil::TotalPlaySecond.Add(static_cast<int>(std::min(whole, double{std::numeric_limits<int>::max()})));
}

PlayerGameCareerData PlayerLoginController::GetPlayerGameCareerData() const {
    using enum GameCareerType;
    const UserInfoData& user = UserInfoManager::Instance().GetUserInfoData();
    PlayerGameCareerData data;
    data.loginDay = user.lt_login_days;
    data.playTime = StatusUtil::TotalPlaySecond.Get() / TimeTool::HOUR_SECOND;
    data.conLoginDay = user.continuous_login_days;
    data.completeGame = StatusUtil::TotalCompleteGameCount.Get();
    std::tie(data.loginDayTop, data.loginDayFlag) = CheckTopData(data.loginDay, LoginDay);
    std::tie(data.playTimeTop, data.playTimeFlag) = CheckTopData(data.playTime, PlayTime);
    std::tie(data.conLoginDayTop, data.conLoginDayFlag) = CheckTopData(data.conLoginDay, ConLoginDay);
    std::tie(data.completeGameTop, data.completeGameFlag) = CheckTopData(data.completeGame, CompleteGame);
    return data;
}

std::pair<std::string, std::string> PlayerLoginController::CheckTopData(int data, GameCareerType type) const {
    using Row = GamecareerTemplate;
    // Indexed by the enum's value, so the order must follow GameCareerType.
    constexpr int Row::*ColumnOfType[] = {&Row::loginDay, &Row::playTime, &Row::conLoginDay, &Row::completeGame};
    const auto column = static_cast<size_t>(type);
    if (column >= std::size(ColumnOfType)) return {};
    const Row* row = BestMilestone(TemplateService::Instance().GetGamecareerTemplate(), ColumnOfType[column], data);
    if (!row) return {};
    return {row->top, row->flag};
}

}  // namespace sumlace
