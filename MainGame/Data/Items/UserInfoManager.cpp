/*
 * Rebuilds the property record from the saved progress, writes it to the save file and hands it to
 * analytics. The constructor loads the record of the last run, because the login counters continue
 * from it and its time stamp tells whether a new day has begun. After that, each refresh
 * overwrites the copied values, counts the day and moves the stamp, in that order, before it saves
 * and uploads.
 */
#include "MainGame/Data/Items/UserInfoManager.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "Host/Base/Json.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Levels/LevelManager.h"
#include "MainGame/Game/Rank/Ladder.h"
#include "MainGame/Online/Analytics/AnalyticService.h"
#include "MainGame/Online/Firebase/FirebaseService.h"
#include "MainGame/Online/Firebase/GFirebaseKey.h"

namespace sumlace {
namespace {

/// Where the ladder stands as the game reads it, so that an edited save sends no rank that the ladder doesn't have.
std::string LadderPlace(GameType ladder) {
    // Rank level 3 with 2 stars gives "3_2".
    const LadderPosition position = Ladder(ladder).Position();
    return fmt::format("{}_{}", position.rankLevel, position.stars);
}

/// The property is a signed number, which turns negative in 2038.
uint32_t LastOpenTime(const UserInfoData& data) {
    // The cast undoes the wrap: second 2147483648 is stored as -2147483648 and comes back as
    // 2147483648.
    return static_cast<uint32_t>(data.last_open_time);
}

}  // namespace

// A saved text that doesn't parse becomes a null Json, which contains no names, so that every
// field keeps its default.
UserInfoManager::UserInfoManager()
    : _userInfoData(UserInfoData::FromJson(host::ParseJson(StatusUtil::UserInfoData.Get()).value_or(host::Json()))) {}

// The refresh here already uploads, but through ManualUpload, which leaves `_isUploaded` alone.
// The first Firebase event therefore still sends the record once more.
void UserInfoManager::Init() {
    UpdateUserProperties();
    host::EventBus::Register<GEvent_Application_Pause>(this, [this](const auto&) { SaveData(); });
    host::EventBus::Register<GEvent_Firebase_InitSuccess>(this, [this](const auto&) { Upload(); });
}

void UserInfoManager::UpdateUserProperties() {
    UserInfoData& data = _userInfoData;
    data.currency_count = StatusUtil::Coin.Get();
    data.tesk_all_lv = LevelManager::Instance().GetTotalGameCompleteCount();
    data.tesk_relax_lv = StatusUtil::RelaxGameCount.Get();
    data.tesk_challenge_lv = StatusUtil::ChallengeGameCount.Get();
    data.tesk_relax_rank = LadderPlace(GameType::Relax);
    data.tesk_challenge_rank = LadderPlace(GameType::Challenge);
    data.tesk_homeback_config = FirebaseService::Instance().GetIntRemoteConfig(GFirebaseKey::ab_back_home);
    CountLoginDay();
    SaveAndUploadUserProperty();
}

// The stamp moves last, since both day checks read the old one. With 4 days in a row and a best of
// 7, a login on the following day gives 5 and 7, and one after a gap gives 1 and 7. Further
// refreshes on the same day only move the stamp.
void UserInfoManager::CountLoginDay() {
    UserInfoData& data = _userInfoData;
    const uint32_t now = TimeTool::GetUtcSecond();
    if (IsLastLoginNewDay()) {
        const bool continuesRun = TimeTool::IsSecondDay(now, LastOpenTime(data));
        data.continuous_login_days = continuesRun ? data.continuous_login_days + 1 : 1;
        data.max_continuous_login_days = std::max(data.max_continuous_login_days, data.continuous_login_days);
        ++data.lt_login_days;
    }
    data.last_open_time = static_cast<int>(now);
}

// Changes the record and not the wallet; the next UpdateUserProperties reads the saved coins
// again.
void UserInfoManager::SetCurrencyCount(int coinCount) {
    _userInfoData.currency_count = coinCount;
    SaveAndUploadUserProperty();
}

// Every refresh moves the stamp to the present, so a caller that wants to know about the previous
// login has to ask before UpdateUserProperties runs.
bool UserInfoManager::IsLastLoginNewDay() const {
    return !TimeTool::IsSameDay(TimeTool::GetDatetimeFromUtcsecond(LastOpenTime(_userInfoData)), DateTime::Now());
}

void UserInfoManager::SaveData() {
    StatusUtil::UserInfoData.Set(host::DumpJson(_userInfoData.ToJson()));
}

void UserInfoManager::ManualUpload() {
    AnalyticService::Instance().UploadUserInfo(_userInfoData);
}

void UserInfoManager::Upload() {
    // The flag is set before the upload, so a repeated event sends nothing.
    if (!std::exchange(_isUploaded, true)) ManualUpload();
}

void UserInfoManager::SaveAndUploadUserProperty() {
    SaveData();
    ManualUpload();
}

}  // namespace sumlace
