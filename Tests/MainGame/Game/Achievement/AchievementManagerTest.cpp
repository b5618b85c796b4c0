/*
 * Checks how progress becomes achievement levels, unlock dates, analytics events, popups and
 * texts. A call of Achievement with an amount adds to the running total of a type and returns it;
 * the other calls then read what that total has unlocked. The order of calls within a test
 * matters, since progress and pending popups carry over from one to the next.
 */
#include "Host/Runtime/Time.h"
#include "MainGame/Game/Achievement/AchievementManager.h"
#include "Tests/MainGame/Online/OnlineTest.h"

namespace sumlace {
namespace {

using enum AchievementType;
using AchievementManagerTest = OnlineTest;

TEST_F(AchievementManagerTest, EachLevelIsDatedAndReportedOnceWhenItIsReached) {
    StartSdks();
    AchievementManager& achievements = AchievementManager::Instance();
    achievements.Achievement(Complete, 5);
    EXPECT_EQ(achievements.Achievement(Complete, 95), 100);
    // A day later, the total of 101 reaches no new level. The date of level 2 must stay, and no
    // third event may be sent.
    host::Time::SetUnixTime(host::Time::UnixTime() + 86400);
    achievements.Achievement(Complete, 1);
    Settle();

    EXPECT_EQ(achievements.AchievementLevel(Complete), 2);
    EXPECT_EQ(achievements.AchievementUnlockDate(Complete, 2), "2025-06-15");
    EXPECT_EQ(achievements.AchievementUnlockDate(Complete, 3), "");
    EXPECT_EQ(Events("engine", "ach_complete"), (Texts{R"({"ach":"1"})", R"({"ach":"2"})"}));

    // Takes back the level but keeps the dates on which levels were reached.
    achievements.ClearAchievement(Complete);
    EXPECT_EQ(achievements.AchievementLevel(Complete), 0);
    EXPECT_EQ(achievements.AchievementUnlockDate(Complete, 1), "2025-06-15");

    // This type counts progress but has no levels, which gives -1 rather than the 0 of a type not
    // yet begun.
    achievements.Achievement(None, 3);
    EXPECT_EQ(achievements.Achievement(None), 3);
    EXPECT_EQ(achievements.AchievementLevel(None), -1);
}

TEST_F(AchievementManagerTest, TheCallbackRunsOnlyWhenNothingOfThoseTypesWasPending) {
    AchievementManager& achievements = AchievementManager::Instance();
    // True only if the callback ran within the call itself.
    const auto goesOn = [&](const std::vector<AchievementType>& types) {
        bool called = false;
        achievements.ShowAchievement([&] { called = true; }, types);
        return called;
    };
    achievements.Achievement(RichMan, 500);
    // An empty list means all types, so the pending coin level holds the callback back. It stays
    // pending until the call that names RichMan, after which the same empty list lets the callback
    // run.
    EXPECT_FALSE(goesOn({}));
    EXPECT_TRUE(goesOn({Complete}));
    EXPECT_FALSE(goesOn({RichMan}));
    EXPECT_TRUE(goesOn({}));
}

TEST_F(AchievementManagerTest, TextsNameTheTypeAndTheThreshold) {
    const AchievementManager& achievements = AchievementManager::Instance();
    EXPECT_EQ(achievements.AchievementSectionTitle({RichMan, 2}), "Coin Collector");
    EXPECT_EQ(achievements.AchievementTitle({RichMan, 2}), "Coin Collector II");
    EXPECT_EQ(achievements.AchievementContent({RichMan, 2}), "Collect 2500 coins.");
    // A level without a threshold gives an empty text, not an error.
    EXPECT_EQ(achievements.AchievementContent({RichMan, 4}), "");
    EXPECT_EQ(achievements.AchievementIconName({RichMan, 2}), "img_richman_2");
}

}  // namespace
}  // namespace sumlace
