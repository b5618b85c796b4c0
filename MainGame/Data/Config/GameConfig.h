#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "MainGame/Game/Rules/GameTypes.h"

/// The game's constants, its folders, and the values that come from the settings.
namespace sumlace::GameConfig {

inline constexpr char Project_Name[] = "MainGame";
inline constexpr char SqliteDataName[] = "BaseProject.db";
inline constexpr char Culture[] = "en-US";
inline constexpr char Temp_Btn_Sound[] = "click_btn_0";
inline constexpr float PadScale = 1.5f;

// Coins and experience
inline constexpr int AllowNotificationAward = 300;
inline constexpr int CompleteRewardCoinCount = 5;
inline constexpr int RewardVideoCoinMulti = 10;
inline constexpr int CoinBuyHintCount = 120;
/// By GameLevel.
inline constexpr std::array GameCompleteExp{10, 15, 20, 25, 30, 10};

// Levels
inline constexpr int TutorialLevelCount = 2;
inline constexpr int CellLevelCountPerColumn = 2;
inline constexpr int LevelLoopLongCount = 1000;
inline constexpr int LevelLoopShortCount = 4000;
/// The percentages that the difficulty chooser shows, by GameLevel.
inline constexpr std::array GameLevelChooseList{26, 41, 20, 9, 4};

// The Daily challenge
inline constexpr int DailyLevelLoopCount = 500;
inline constexpr int DailyShowLevel = 5;
inline constexpr int DailyMaxLife = 3;
inline constexpr int DailyRestartCoinCount = 200;
/// The ends of the calendar, for Util::StringToDate.
std::string MIN_DAILY_DATE();
std::string MAX_DAILY_DATE();

// Events
/// Events stay locked until one of the ladders has this many completed levels.
inline constexpr int EventInformalLevel = 10;
inline constexpr char EVENT_ZIP_TEMP_PATH[] = "Event/Zip";
inline constexpr char EVENT_ASSET_PATH[] = "Event/Asset";
inline constexpr char EVENT_INFO_SAVE_KEY[] = "EVENT_INFO_SAVE_KEY_{0}";

// Downloads
/// The most a downloaded picture may be. A badge is a small square, a few kilobytes to a few hundred.
inline constexpr int64_t PictureLimitBytes = int64_t{2} << 20;
/// What the game's downloads and unpacking leave free on the disk of the data folder, where the saves go: the margin
/// of `services.local_keep_free_mb`, which the local server keeps too.
uint64_t KeepFreeBytes();

// Feedback
inline constexpr int FeedbackCharacterLimit = 800;
inline constexpr int FeedbackImgLimit = 3;

/// Needs the TestManager. Throws std::runtime_error for a Daily range in the settings that makes no sense.
void Init();
void InitBaseDataPath();

// Folders. They are empty before Init, and whoever uses one creates it. Only the first ends in "/".
const std::string& BaseDataPath();
const std::string& ImageCachePath();
const std::string& ImageDownloadPath();
const std::string& DBPath();
std::string GetSavePathByGameLevel(GameLevel gameLevel);

// Addresses. The three roots of the game server end in "/".
std::string URL_PRODUCT_ROOT();
std::string URL_TEST_ROOT();
/// One of the two, by the kind of build that the app started as.
std::string MAIN_URL();
/// The feedback service, the file service and the attribution log, without a final "/".
std::string FeedbackRoot();
std::string FileRoot();
std::string AttributionRoot();
std::string FEEDBACK_URL();
std::string URL_Store();
std::string URL_Privacy();
std::string URL_Terms();

// Secrets: never log them.
std::string MD5_Key();
std::string SigningKey();
std::string EncryptKeyWord();

}  // namespace sumlace::GameConfig
