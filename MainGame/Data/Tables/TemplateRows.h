#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MainGame/Core/Base/GLanguage.h"

// One record for each table of Assets/Template, with the columns in the order of the file. ReadData fills it from a
// row of "|"-separated cells, and throws std::runtime_error for a cell that is missing or not of its column's type.
namespace sumlace {

struct AchievementTemplate {
    std::string id;            ///< The name of an achievement type.
    std::vector<float> level;  ///< Ascending thresholds.
    std::string note;

    void ReadData(std::string_view line);
};

/// An analytics event and its attribution tokens.
struct AnalyticTemplate {
    std::string id, iOSWord, AndroidWord;
    bool necessary = false;  ///< The developer checklist expects to see it.
    std::string note;

    void ReadData(std::string_view line);
};
using AdanalyticTemplate = AnalyticTemplate;

struct AwardTemplate {
    std::string id, name, note;
    int itemType = 0;
    std::string itemIcon;
    int diamondPrice = 0, unlockStage = 0;
    std::string text;

    void ReadData(std::string_view line);
};

/// One task of one star of a ladder.
struct RankTaskTemplate {
    int id = 0, RankLevel = 0, RankStarLevel = 0;
    int TaskType = 0;          ///< A RankTaskType.
    int TaskGameModeType = 0;  ///< A GameMode.
    int TaskLevelParam = 0;    ///< The GameLevel to count, or the GameType of the ladder to reach a level on.
    int TaskCountParam = 0;

    void ReadData(std::string_view line);
};
using ChallengeranktaskTemplate = RankTaskTemplate;
using RelaxranktaskTemplate = RankTaskTemplate;

/// A completion rank, and the longest play time in seconds that earns it.
struct CompleterankTemplate {
    int id = 0;
    std::string rank;
    int easyShort = 0, easyLong = 0, normalShort = 0, normalLong = 0, hardShort = 0, hardLong = 0;
    int expertShort = 0, expertLong = 0, hellShort = 0, hellLong = 0;

    void ReadData(std::string_view line);
};

/// A career milestone and its thresholds; the play time is in hours.
struct GamecareerTemplate {
    int id = 0;
    std::string top;
    int loginDay = 0, playTime = 0, conLoginDay = 0, completeGame = 0;
    std::string flag;  ///< A sprite.

    void ReadData(std::string_view line);
};

struct ItemTemplate {
    int id = 0;
    std::string name, note, icon, text;

    void ReadData(std::string_view line);
};

/// An entry of the language popup.
struct LanguagesettingTemplate {
    std::string id;
    GLanguage Language = GLanguage::None;
    std::string TableName, LanguageName;
    bool IsShow = false;

    void ReadData(std::string_view line);
};

/// A rating in percent, and the completed levels that it takes.
struct LevelstatisticsTemplate {
    int id = 0;
    std::string rating;
    int easy = 0, normal = 0, hard = 0, expert = 0, hell = 0;

    void ReadData(std::string_view line);
};

/// One text in every language.
struct LanguageTemplate {
    std::string id;
    std::string en, cn, pt, fr, de, ru, es, ja, ar, ko, xibolai, zhtw, zhhk, ind;
    std::string ms, pl, it, sv, th, tr, vi, nl, fi, da, el, no, hi, rm;

    void ReadData(std::string_view line);
};

struct RankexpTemplate {
    int id = 0;  ///< The player rank.
    int level = 0;
    int exp = 0;         ///< Needed to reach the next rank.
    int rewardType = 0;  ///< An ItemType.
    int rewardCount = 0;

    void ReadData(std::string_view line);
};

struct RanktitleTemplate {
    int id = 0;
    std::string name;
    int rank = 0;  ///< The lowest player rank that holds the title.
    std::string text;

    void ReadData(std::string_view line);
};

// The ad placements. No table of these three is shipped.

struct BannerTemplate {
    std::string id, displayScene, noteDes;

    void ReadData(std::string_view line);
};

struct InterstitialTemplate {
    int id = 0;
    std::string popupScene, noteDes;
    float popupProbAndroid = 0, popupProbIos = 0;

    void ReadData(std::string_view line);
};

struct RewardTemplate {
    int id = 0;
    std::string displayScene, noteDes;
    bool isLimited = false;
    int limitNum = 0;

    void ReadData(std::string_view line);
};

}  // namespace sumlace
