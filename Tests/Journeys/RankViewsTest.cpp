/*
 * Checks the three views that show a rank: the ladder popup, the emblem with its stars, and the
 * player's ring. The ladder is opened as a panel and dragged, while the emblem and the ring are
 * instantiated straight under the UI root and driven by their own methods. Work on the views goes
 * through game.Act, and timed waits then let their animations run before sounds and texts are
 * checked.
 */
#include <algorithm>

#include "MainGame/Screens/Rank/CellGroupBadge.h"
#include "MainGame/Screens/Rank/CellOwlBadgeRank.h"
#include "MainGame/Screens/Rank/CellPlayerRank.h"
#include "MainGame/Screens/Rank/CellRankStar.h"
#include "MainGame/UI/UI.h"
#include "Tests/Journeys/GameTest.h"

namespace sumlace {
namespace {

using RankViews = GameTest;

/// A row's sprite, and its stars if it shows them: "img_rank_2 *--".
std::string Describe(const CellGroupBadge& row) {
    std::string text = row.Object().FindDescendant("ImgRankIcon")->Get<ImgCommon>()->GetSprite().Name() + " ";
    // Stars that are not running are left out, so a row without stars ends in the space after its
    // sprite's name.
    for (const CellRankStar* star : row.Object().GetAllInChildren<CellRankStar>()) {
        if (star->IsRunning()) text += star->IsLight() ? '*' : '-';
    }
    return text;
}

TEST_F(RankViews, TheLadderOpensAtThePlayersRankAndStopsAtItsEnds) {
    // Rank 3 is the row at index 2, and its sprite counts from 0 too: img_rank_2 with one of three
    // stars lit. The row before it is complete and the one after it still locked.
    StatusUtil::CurRelaxRankLevel.Set(3);
    StatusUtil::CurRelaxRankLevelStarsCount.Set(1);
    StartAtHome();
    game.Open("PanelPopRankBadgeDisplay");
    game.Wait(1);

    const std::vector<CellGroupBadge*> rows = game.Find("ScrollViewRankDisplay").GetAllInChildren<CellGroupBadge>();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(Describe(*rows[1]), "img_rank_1 **");
    EXPECT_EQ(Describe(*rows[2]), "img_rank_2 *--");
    EXPECT_EQ(Describe(*rows[3]), "img_rank_unlock ");
    EXPECT_FALSE(rows[10]->Object().FindDescendant("LayoutLine")->IsActiveSelf());
    EXPECT_NEAR(rows[2]->Object().ScreenRect().Center().y, 960, 1);

    // Eight drags of 1200 each go well past the end of the list, and the wait lets it settle, so
    // the end rows must come to rest at the same 960 as the player's own row did.
    const auto fling = [&](float fromY, float toY) {
        for (int i = 0; i < 8; ++i) game.DragBetween({540, fromY}, {540, toY});
        game.Wait(3);
    };
    fling(1600, 400);
    EXPECT_NEAR(rows.front()->Object().ScreenRect().Center().y, 960, 1);
    fling(400, 1600);
    EXPECT_NEAR(rows.back()->Object().ScreenRect().Center().y, 960, 1);

    game.Tap("PanelPopRankBadgeDisplay/BtnClose");
    EXPECT_FALSE(game.Has("PanelPopRankBadgeDisplay"));
}

TEST_F(RankViews, AnEmblemLightsOnlyItsDarkStarsOneByOneAndForgetsAnUpgradeWhenItGoes) {
    StartAtHome();
    CellOwlBadgeRank* emblem = nullptr;
    game.Act([&] {
        emblem = &host::Templates::Instantiate<CellOwlBadgeRank>("CellOwlBadgeRank", &UIKit::Root().Object());
        emblem->Init({.PlayerRank = 3,
                      .ShowRank = 2,
                      .MaxRank = 11,
                      .YellowStars = 1,
                      .MaxStars = 3,
                      .ShowType = GameType::Relax},
                     /*animation=*/false);
    });
    game.TakeSounds();
    // Taking the sounds also empties the record, so each count covers only the time since the last
    // one.
    const auto starSounds = [&] { return std::ranges::count(game.TakeSounds(), "done_progress_star_get"); };
    // One star of three is lit, so two sounds are due: none by 0.05 seconds, one by 0.15 and the
    // other by 0.25.
    game.Act([&] { emblem->LightStars(3); });
    game.Wait(0.05);
    EXPECT_EQ(starSounds(), 0) << "the first star was lit already";
    game.Wait(0.1);
    EXPECT_EQ(starSounds(), 1);
    game.Wait(0.1);
    EXPECT_EQ(starSounds(), 1);

    game.Act([&] {
        // Starts the upgrade and destroys the emblem in the same step. The wait after it gives any
        // step still pending the time to run against an object that is gone.
        emblem->Upgrade({.PlayerRank = 4, .ShowRank = 3, .MaxRank = 11, .MaxStars = 3, .ShowType = GameType::Relax},
                        /*animation=*/true);
        emblem->Object().Destroy();
    });
    game.Wait(1);
    EXPECT_EQ(std::ranges::count(game.TakeSounds(), "done_progress_new_medal"), 1);
}

TEST_F(RankViews, ThePlayersRingCountsUpAndShowsTheSavedRankAtItsUpgrade) {
    StartAtHome();
    StatusUtil::PlayerRank.Set(8);
    game.Act([] {
        auto& ring = host::Templates::Instantiate<CellPlayerRank>("CellPlayerRank", &UIKit::Root().Object());
        ring.InitData({.PlayerRank = 7, .PlayerExp = 30, .PlayerTargetExp = 120});
        // Both animations are asked for at once, yet the text still reads 7 right after and turns
        // to 8 only as they play.
        ring.AddExpAnimation(30, 120);
        ring.Upgrade(8);
    });
    EXPECT_EQ(game.TextOf("TextRankCount"), "7");
    game.Wait(2);
    EXPECT_EQ(game.TextOf("TextRankCount"), "8");
    EXPECT_EQ(game.TextOf("TextCurrentExp"), "120");
    EXPECT_EQ(std::ranges::count(game.TakeSounds(), "level_up"), 1);
}

}  // namespace
}  // namespace sumlace
