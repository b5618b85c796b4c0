/*
 * Turns saved counts and times into statistics and scores. One table ties each difficulty to its
 * saved average time and to its columns in the two template tables, so every lookup first finds
 * the difficulty's entry and then reads through the member pointers it holds. Counts are rated by
 * the highest threshold reached, play times by the tightest limit kept.
 */
#include "MainGame/Game/Player/PlayerLevelController.h"

#include "MainGame/Data/Tables/TemplateService.h"
#include "MainGame/Game/Levels/GameLevelInfo.h"
#include "MainGame/Game/Levels/LevelCounters.h"
#include "MainGame/Game/Player/Milestones.h"

namespace sumlace {
namespace {

using Rating = LevelstatisticsTemplate;
using Speed = CompleterankTemplate;

/// Where the figures of one difficulty are kept.
struct Difficulty {
    GameLevel level;
    const StatusUtil::Key<int>& averageTime;
    // The column of completed counts that a rating asks for.
    int Rating::*rating;
    // The time limit for each layout other than Long.
    int Speed::*shortLimit;
    int Speed::*longLimit;
};

// A difficulty missing here drops out of the statistics and gets 0 or an empty string from the
// other methods.
constexpr Difficulty Difficulties[] = {
    {GameLevel::Easy, StatusUtil::ClassicGameEasyAverageTime, &Rating::easy, &Speed::easyShort, &Speed::easyLong},
    {GameLevel::Normal, StatusUtil::ClassicGameNormalAverageTime, &Rating::normal, &Speed::normalShort,
     &Speed::normalLong},
    {GameLevel::Hard, StatusUtil::ClassicGameHardAverageTime, &Rating::hard, &Speed::hardShort, &Speed::hardLong},
    {GameLevel::Expert, StatusUtil::ClassicGameExpertAverageTime, &Rating::expert, &Speed::expertShort,
     &Speed::expertLong},
    {GameLevel::Hell, StatusUtil::ClassicGameHellAverageTime, &Rating::hell, &Speed::hellShort, &Speed::hellLong},
};

const Difficulty* Find(GameLevel level) {
    for (const Difficulty& difficulty : Difficulties) {
        if (difficulty.level == level) return &difficulty;
    }
    return nullptr;
}

}  // namespace

PlayerLevelStatisticsData PlayerLevelController::GetPlayerLevelStatisticsData() const {
    PlayerLevelStatisticsData data;
    for (const Difficulty& difficulty : Difficulties) {
        const GameLevel level = difficulty.level;
        const int count = CompletedCounter(level)->Get();
        data.playerLevelStatisticsData[level] = {level, count, CheckRatingData(count, level),
                                                 static_cast<uint32_t>(difficulty.averageTime.Get())};
    }
    return data;
}

int PlayerLevelController::GetCurrentAverageTime(GameLevel gameLevel) const {
    const Difficulty* difficulty = Find(gameLevel);
    return difficulty ? difficulty->averageTime.Get() : 0;
}

std::string PlayerLevelController::GetGameCompleteRank(const GameLevelInfo& gameLevelInfo, int playTime) const {
    const Difficulty* difficulty = Find(gameLevelInfo.GetGameLevel());
    if (!difficulty) return "";
    const auto* classic = gameLevelInfo.As<ClassicGameLevelInfo>();
    const bool isLong = classic && classic->gameLayout == GameLayout::Long;
    const auto limit = isLong ? difficulty->longLimit : difficulty->shortLimit;

    std::string rank;
    // Also a ceiling: a row whose limit is 100,000 or more is never chosen.
    int tightest = 100'000;
    for (const Speed& row : TemplateService::Instance().GetCompleterankTemplate()) {
        // With limits of 60, 120 and 300 and a play time of 90, the 60 is already broken, 120 is
        // taken and 300 is no tighter. The order of the rows doesn't matter, a time equal to the
        // limit still keeps it, and of equal limits the first row wins.
        if (row.*limit < playTime || row.*limit >= tightest) continue;
        tightest = row.*limit;
        rank = row.rank;
    }
    return rank;
}

std::string PlayerLevelController::CheckRatingData(int completeCount, GameLevel gameLevel) const {
    const Difficulty* difficulty = Find(gameLevel);
    if (!difficulty) return "";
    const auto& table = TemplateService::Instance().GetLevelstatisticsTemplate();
    const Rating* row = BestMilestone(table, difficulty->rating, completeCount);
    return row ? row->rating : "";
}

}  // namespace sumlace
