#pragma once

/// Every key of the save file: type, name and default. The names are in players' files, so they stay as they are.
// clang-format off
#define SUMLACE_SAVED_KEYS(X) \
    /* Permissions and consent */ \
    X(bool, CheckReadPermission, false) \
    X(bool, ShowPersonalize, false) \
    X(bool, IsNewPlayer, true) \
    X(bool, PopGDPR, false) \
    X(bool, GDPRUserAnalytic, false) \
    X(bool, LastAttState, false) \
    /* Launches and versions */ \
    X(int, LaunchTime, 0) \
    X(int, LaunchDay, 0) \
    X(int, TotalPlaySecond, 0) \
    X(DateTime, LaunchDate, DateTime(1970, 1, 1)) \
    X(std::string, InstallVersion, "0.0.0") \
    X(std::string, CurrentVersion, "0.0.0") \
    X(std::string, UpdateFromVersion, "0.0.0") \
    /* Analytics and ads */ \
    X(bool, GetInstallReferrerInfo, false) \
    X(std::string, AnalyticsDicStr, "") \
    X(std::string, IOSPushToken, "") \
    X(double, PREF_IAA_VALUE, 0) \
    X(std::string, PREF_IAA_LTV_VALUE, "") \
    X(int64_t, PREF_IAA_LAST_TIME, 0) \
    X(bool, GDPR, true) \
    X(float, PREF_TaichiTroasCache, 0) \
    /* The player rank, the ladders, and the levels finished towards the current tasks */ \
    X(int, PlayerRank, 1) \
    X(int, PlayerExp, 0) \
    X(int, CurRelaxRankLevel, 1) \
    X(int, CurRelaxRankLevelStarsCount, 0) \
    X(int, CurChallengeRankLevel, 2) \
    X(int, CurChallengeRankLevelStarsCount, 0) \
    X(int, TaskCompleteDailyLevelCount, 0) \
    X(int, TaskCompleteEasyLevelCount, 0) \
    X(int, TaskCompleteNormalLevelCount, 0) \
    X(int, TaskCompleteHardLevelCount, 0) \
    X(int, TaskCompleteExpertLevelCount, 0) \
    X(int, TaskCompleteHellLevelCount, 0) \
    /* The player's choices */ \
    X(int, ThemeSelect, 0) \
    X(bool, MusicOn, true) \
    X(bool, SoundOn, true) \
    X(bool, VibrateOn, true) \
    X(bool, Notifaction, false) \
    X(GLanguage, CurLanguage, GLanguage::None) \
    /* The unfinished board as JSON ("" for none), and the seconds spent on it */ \
    X(std::string, ClassicProcGameData, "") \
    X(int, ClassicProcGameTime, 0) \
    /* Progress. ClassicGameIndex counts tutorial levels, ClassicGameTotalCount games started */ \
    X(bool, IsShowedHome, false) \
    X(bool, ShowGameLevelSelect, false) \
    X(int, LastClassicGameLevel, 0) \
    X(int, ClassicGameLevel, 0) \
    X(int, ClassicGameType, 0) \
    X(int, RelaxGameCount, 0) \
    X(int, ChallengeGameCount, 0) \
    X(int, ClassicGameIndex, 0) \
    X(int, ClassicGameTotalCount, 0) \
    X(int, TotalCompleteGameCount, 0) \
    /* Completed levels and their average seconds, by difficulty */ \
    X(int, ClassicGameEasyCount, 0) \
    X(int, ClassicGameNormalCount, 0) \
    X(int, ClassicGameHardCount, 0) \
    X(int, ClassicGameExpertCount, 0) \
    X(int, ClassicGameHellCount, 0) \
    X(int, ClassicGameEasyAverageTime, 0) \
    X(int, ClassicGameNormalAverageTime, 0) \
    X(int, ClassicGameHardAverageTime, 0) \
    X(int, ClassicGameExpertAverageTime, 0) \
    X(int, ClassicGameHellAverageTime, 0) \
    X(int, ClassicGameEasyAverageCount, 0) \
    X(int, ClassicGameNormalAverageCount, 0) \
    X(int, ClassicGameHardAverageCount, 0) \
    X(int, ClassicGameExpertAverageCount, 0) \
    X(int, ClassicGameHellAverageCount, 0) \
    /* The Daily challenge */ \
    X(std::string, LastDailyChallengeDate, "") \
    /* Days paid in the save file that the calendar in the database may not hold yet, as 20250615. Earlier games \
       kept one day in DailyChallengeDateToRecord ("" for none), which is read into the list once */ \
    X(std::string, DailyChallengeDateToRecord, "") \
    X(std::vector<int64_t>, DailyDaysToRecord, {}) \
    X(bool, ShowDailyModeGuide, false) \
    /* The wallet */ \
    X(int, Coin, 0) \
    X(int, Hint, 1) \
    X(int, TotalUseHintCount, 0) \
    /* The account */ \
    X(std::string, UserInfoData, "{}") \
    X(std::string, AccountToken, "") \
    X(std::string, AppleIdToken, "") \
    X(std::string, CredentialState, "") \
    X(std::string, AppleAuthorizationCode, "") \
    X(std::string, GoogleIdToken, "") \
    X(std::optional<std::string>, ThirdAccountBean, std::nullopt) \
    /* Events */ \
    X(int, EventGameIndex, 0) \
    /* The events whose badge the save file has paid for but the database may not hold yet */ \
    X(std::vector<int64_t>, EventBadgesToRecord, {}) \
    X(int, EventRewardIndex, -1) \
    X(bool, IsCurrentEventEntered, false) \
    X(bool, IsOpenFesPanelByNewFes, false) \
    X(std::vector<EventInfo>, ListEventInfo, {}) \
    X(std::vector<int64_t>, EndedEventIds, {}) \
    X(int, CurEventId, 0) \
    X(bool, IsUnlockEvent, false) \
    X(uint32_t, TutorialEventEndTime, 0) \
    X(bool, ShowEventModeGuide, false) \
    /* The time stamps of the exit reasons that were already reported */ \
    X(std::vector<int64_t>, ExitInfo, {})
// clang-format on
