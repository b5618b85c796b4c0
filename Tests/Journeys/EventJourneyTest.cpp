/*
 * Drives the running game through a monthly event as a player would: invitation at home, path of
 * levels, solved boards, rewards, and the badge after the last level. The fixture begins with
 * enough finished relax games for an invitation, and its helpers wait for objects by name, tap
 * them and read the nodes of the path. Progress lives in stored StatusUtil values, above all
 * EventGameIndex, the count of finished event levels, so a test can jump ahead by setting it while
 * the invitation is still open. These values outlive a restart, which is how the tests tell a
 * stored reward from one that was merely shown.
 */
#include <filesystem>
#include <limits>

#include "Host/Base/Files.h"
#include "Host/Base/Json.h"
#include "Host/Graphics/RawImage.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Resources.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Screens/Event/EventLevelAdapter.h"
#include "MainGame/Screens/Event/PanelEventLevel.h"
#include "MainGame/Screens/Event/RemainTime.h"
#include "MainGame/Screens/Event/UIRandomGoldHolder.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Platform/Server/LocalServer.h"
#include "Platform/Server/MonthlyEvent.h"
#include "Tests/Journeys/BoardTest.h"

namespace sumlace {
namespace {

// The id of a monthly event is the year times 100 plus the month, so 2025 * 100 + 6 gives 202506.
constexpr int June = 202506;
constexpr int July = 202507;
// The levels of June's event. Tests that want the badge start at LevelCount - 1 finished levels,
// which leaves one to play.
constexpr int LevelCount = 12;

/// An event of another server, unpacked before the game starts: all of June, two levels of three hints each.
constexpr int HintEvent = 5;
// Copies two level files that ship with the game, so that the boards can really be solved, and
// writes Data.txt beside them. Call it before the game starts and once per test: copy_file throws
// when its target exists.
void UnpackHintEvent() {
    const std::filesystem::path folder = EventService::GetEventAssetPackagePath(HintEvent);
    // Midnight UTC on 1 June 2025. Thirty days of 86,400 seconds less one second put the end at
    // 23:59:59 on 30 June.
    const uint32_t start = 1'748'736'000;
    const uint32_t end = start + 30 * 86'400 - 1;
    host::Json levels = host::Json::array();
    for (const int index : {0, 1}) {
        const std::string name = "Level00000" + std::to_string(index);
        // RP is the amount and is stored as a string. The invitation adds it up over both levels,
        // 3 + 3, and so promises x6.
        levels.push_back({{"Id", index}, {"LCAN", name}, {"RT", 1}, {"RP", "3"}});
        std::filesystem::create_directories(folder / "Level");
        std::filesystem::copy_file(*host::Resources::Find("Level/Event/" + name), folder / "Level" / name);
    }
    const host::Json config = {{"EventName", "Bright Ideas"},
                               {"EventStartTime", start},
                               {"EventEndTime", end},
                               {"EventLevelCount", 2},
                               {"ListEventLevelData", levels}};
    host::WriteFileAtomically(folder / "Data.txt", host::DumpJson(config));
    // The same start, end and folder as in Data.txt, so that the stored list and the file agree
    // about the event.
    StatusUtil::ListEventInfo.Set({{HintEvent, start, end, folder.string()}});
}

/// A player who has just come far enough for events, in the middle of June's.
class EventJourneyTest : public BoardTest {
protected:
    EventJourneyTest() : BoardTest({.beforeStart = [] { host::Settings::Override("ads.no_fill", true); }}) {
        // Ten games bring the invitation. The test that sets nine gets it after finishing one
        // more.
        StatusUtil::RelaxGameCount.Set(10);
    }

    static EventService& Events() { return EventService::Instance(); }

    // Waits until the target can be tapped, as being on screen is not enough. The target's name
    // also describes the wait if it fails.
    void TapWhenReady(const std::string& target) {
        game.Until([&] { return game.CanTap(target); }, target);
        game.Tap(target);
    }
    // The count is set while the invitation is still open, before BtnStart builds the path from
    // it. StartOnPath(5) therefore shows five finished levels and the sixth as the next one.
    void StartOnPath(int finishedCount) {
        StartAtHome();
        game.Until("PanelPopEventEntrance");
        StatusUtil::EventGameIndex.Set(finishedCount);
        game.Tap("BtnStart");
        game.Wait(1);
    }
    /// From home, through an invitation to this event that promises this much, onto its path.
    void AcceptInvitation(const std::string& title, const std::string& rewardCount) {
        StartAtHome();
        game.Until("PanelPopEventEntrance");
        EXPECT_EQ(game.TextOf("Card/TextTitle"), title);
        EXPECT_EQ(game.TextOf("TextRewardHintCount"), rewardCount);
        game.Tap("BtnStart");
        game.Wait(1);
    }
    // Goes through the event button at home, because the invitation was already shown before the
    // restart. What was stored is kept, and what was only on screen is gone.
    void RestartOnPath() {
        game.Restart();
        TapWhenReady("BtnEventEntrance");
        game.Wait(1);
    }
    /// From the moment a level was asked for to its last tile.
    void SolveLevel() {
        // Both conditions are needed: the game must be running and the path must have left the
        // screen before the board is solved.
        game.Until([&] { return Status() == GameStatus::Running && !game.Has("PanelEventLevel"); }, "the level");
        game.Wait(1);
        // The guide may come over a board and would stand in the way of solving it. It is closed
        // and counted, so that a test can check how often it came over several levels.
        if (game.Has("PanelPopSpecialModeGuide")) {
            ++guidesShown;
            game.Act([] { UIKit::GetTopPanel()->CloseSelf(); });
            game.Wait(1);
        }
        game.Solve();
    }
    void PlayLevel() {
        game.Tap("BtnPlay");
        SolveLevel();
    }
    // An image object can be on screen without a picture in it, so the texture is what counts.
    bool ShowsPicture(const std::string& badge) {
        return static_cast<bool>(game.Find(badge).Get<host::RawImage>()->GetTexture());
    }
    // Numbers start at 1, so the level to play next has the number EventGameIndex + 1.
    CellEventLevel* Node(int number) { return game.Find("LoopAdapter").Get<EventLevelAdapter>()->NodeOf(number); }
    /// Null where the node or its part is missing.
    host::SceneObject* NodePart(int number, const std::string& part) {
        return Node(number) ? Node(number)->Object().FindDescendant(part) : nullptr;
    }
    // False for a hidden part as well as for a missing one. A test that expects false should also
    // expect something visible on the same node, or a node that was never built would pass.
    bool NodeShows(int number, const std::string& part) {
        return NodePart(number, part) && NodePart(number, part)->IsActiveInHierarchy();
    }
    // Gives the text as drawn, taken from the first text at or below the part, and an empty string
    // where the part is missing.
    std::string NodeText(int number, const std::string& part) {
        return NodePart(number, part) ? NodePart(number, part)->GetAllInChildren<host::Text>().at(0)->DrawnText() : "";
    }

    int guidesShown = 0;
};

TEST_F(EventJourneyTest, AWholeEventLeadsFromTheInvitationToTheBadgeAndPaysEachRewardOnce) {
    // The rewards add up to what the invitation promises: 30 + 50 + 80 + 120 = 280.
    const std::map<int, int> coinsOnLevel = {{3, 30}, {6, 50}, {9, 80}, {11, 120}};
    AcceptInvitation("Coral Reef", "x280");
    EXPECT_FALSE(game.Has("PanelHome"));

    int coins = StatusUtil::Coin.Get();
    // Needed for the first level alone, since BtnNext on the celebration opens each later one.
    game.Tap("BtnPlay");
    // Stops after level 11, because the twelfth ends with the badge instead of a plain
    // celebration.
    for (int level = 1; level < LevelCount; ++level) {
        SCOPED_TRACE(level);
        SolveLevel();
        game.Until("PanelPopEventComplete/BtnNext");
        // The celebration shows the finished level among its neighbours. Cell 0 is the level
        // before, which the first level lacks, and cell 3 is two levels on, which is missing at
        // level 11, as 11 + 2 is more than 12.
        EXPECT_EQ(game.Has("CellEventLevel0"), level > 1);
        EXPECT_EQ(game.Has("CellEventLevel3"), level + 2 <= LevelCount);
        game.Wait(1);
        ASSERT_EQ(game.Has("PanelPopCoinReward"), coinsOnLevel.contains(level));
        if (coinsOnLevel.contains(level)) {
            coins += coinsOnLevel.at(level);
            EXPECT_EQ(game.TextOf("TextRewardCount"), "+" + std::to_string(coinsOnLevel.at(level)));
            // The point is taken once, since the button may be gone by the second tap. Two quick
            // taps must pay a single reward, which the coin count below confirms.
            const host::Vec2 claim = game.PointOf("BtnGainReward");
            game.TapAt(claim);
            game.TapAt(claim);
            game.Until([&] { return game.TextOf("TxtCoinCount") == std::to_string(coins); }, "the coins to fly in");
            game.Until([&] { return !game.Has("TxtCoinCount"); }, "the coin banner to leave");
        }
        EXPECT_EQ(StatusUtil::Coin.Get(), coins);
        EXPECT_EQ(StatusUtil::EventGameIndex.Get(), level);
        game.Tap("BtnNext");
    }
    // Eleven of twelve levels are done, and the badge must not be there yet.
    EXPECT_FALSE(BadgeService::Instance().GetBadgeLevelIndex(June));

    SolveLevel();
    // Counted with the badge at the last tile, so that nothing pays the badge twice.
    EXPECT_EQ(StatusUtil::EventGameIndex.Get(), LevelCount);
    game.Until("BtnCloseReward");
    EXPECT_EQ(StatusUtil::EventGameIndex.Get(), LevelCount);
    EXPECT_TRUE(ShowsPicture("ImgRewardBadgeIcon"));
    // Cell 2 would be the next level, and there is none after the last.
    EXPECT_FALSE(game.Has("CellEventLevel2"));
    game.Tap("BtnCloseReward");
    EXPECT_EQ(game.TextOf("BtnNext"), "Back");
    game.Tap("BtnNext");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("TextEventDes"), "You finished the event!");
    EXPECT_FALSE(game.Has("BtnPlay"));
    // Twelve levels were played, and the guide came over one of them.
    EXPECT_EQ(guidesShown, 1);
    game.Tap("PanelEventLevel/BtnBack");
    game.Wait(1);
    EXPECT_TRUE(game.Has("PanelHome"));
    EXPECT_FALSE(game.Has("PanelGame"));

    // A fresh start must find the badge and must not pay any reward a second time.
    RestartOnPath();
    EXPECT_TRUE(ShowsPicture("CompleteCard/ImgBadge"));
    EXPECT_EQ(StatusUtil::Coin.Get(), coins);
    game.Tap("BtnBadge");
    game.Wait(1);
    EXPECT_TRUE(ShowsPicture("PanelPopStatistics/ImgBadge"));
    game.Tap("PanelPopStatistics/BtnClose");
    EXPECT_TRUE(game.Has("ImgEventBlurBg"));
}

TEST_F(EventJourneyTest, HintsThatAnEventPromisesAreShownOnItsPathAndInTheCelebration) {
    UnpackHintEvent();
    AcceptInvitation("Bright Ideas", "x6");
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        // Here the parts are checked in pairs: a level with a hint reward shows the hint in place
        // of the level number and of the coins.
        EXPECT_TRUE(NodeShows(number, "LayoutHint") && NodeShows(number, "ImgLayoutReward"));
        EXPECT_FALSE(NodeShows(number, "TextLevelIndex") || NodeShows(number, "LayoutCoin"));
        EXPECT_EQ(NodeText(number, "TextHintCount"), "x3");
    }

    PlayLevel();
    game.Until("BtnCloseReward");
    EXPECT_TRUE(game.Has("LayoutReward/ImgRewardHintIcon"));
    EXPECT_FALSE(game.Has("LayoutReward/ImgRewardCoinIcon") || game.Has("LayoutReward/ImgRewardBadgeIcon"));
    EXPECT_EQ(game.TextOf("LayoutReward/TextRewardCount"), "+3");
    game.Tap("BtnCloseReward");
    game.Wait(1);
    // The hint reward has had its own popup, so no coin popup may follow, and the celebration
    // beneath must take taps again.
    EXPECT_FALSE(game.Has("PanelPopCoinReward"));
    EXPECT_TRUE(game.CanTap("PanelPopEventComplete/BtnNext"));
}

TEST_F(EventJourneyTest, AnEventLevelPaysItsHintsOnceAndNoFurtherThanTheCap) {
    UnpackHintEvent();
    StatusUtil::Hint.Set(10);
    StartOnPath(0);
    PlayLevel();
    game.Until([] { return StatusUtil::Hint.Get() == 13; }, "the hints");
    // Repeats the signal that ends a level. It is sent once right after the hints were paid and
    // once with the reward popup open, and neither may raise the 13 hints, which are 10 + 3.
    const auto hearFinishAgain = [&] { game.Act([] { GameManager::Instance().CurGameController()->OnGameFinish(); }); };
    hearFinishAgain();
    game.Until("BtnCloseReward");
    hearFinishAgain();
    EXPECT_EQ(StatusUtil::Hint.Get(), 13);

    RestartOnPath();
    EXPECT_EQ(StatusUtil::Hint.Get(), 13);
    // The first level is marked as paid and the light has moved to the second, so the count was
    // stored along with the hints.
    EXPECT_TRUE(NodeShows(1, "LayoutRewardSwosh"));
    EXPECT_TRUE(NodeShows(2, "ImgLight"));

    // 98 + 3 would be 101, but the stored count stops at 99. The popup still names the full reward
    // of 3.
    StatusUtil::Hint.Set(98);
    PlayLevel();
    game.Until("BtnCloseReward");
    EXPECT_EQ(StatusUtil::Hint.Get(), 99);
    EXPECT_EQ(game.TextOf("LayoutReward/TextRewardCount"), "+3");
}

TEST_F(EventJourneyTest, ALevelThatWasPaidIsCountedEvenIfTheGameDiesWhileItCelebrates) {
    // Two finished levels make the third the next one, and it pays 30 coins.
    StartOnPath(2);
    const int coins = StatusUtil::Coin.Get();
    PlayLevel();
    game.Until([&] { return StatusUtil::Coin.Get() == coins + 30; }, "the reward");
    // Checked as soon as the coins have arrived and before anything is tapped. Were the count
    // stored later, a restart at this point would let the level be played and paid again.
    EXPECT_EQ(StatusUtil::EventGameIndex.Get(), 3);

    RestartOnPath();
    EXPECT_EQ(StatusUtil::Coin.Get(), coins + 30);
    EXPECT_TRUE(NodeShows(3, "LayoutRewardSwosh"));
    EXPECT_TRUE(NodeShows(4, "ImgLight"));
}

TEST_F(EventJourneyTest, NextBeforeTheCoinPopupLeavesNothingOverTheNextLevel) {
    StartOnPath(2);
    PlayLevel();
    TapWhenReady("PanelPopEventComplete/BtnNext");
    // Time enough for a coin popup that was still on its way to turn up over the new board.
    game.Wait(2);
    EXPECT_EQ(UIController::TopController().PanelNames(), std::vector<std::string>{"PanelGame"});
    // This index starts at 0: level 3 was just finished, so the board now open is the fourth
    // level, index 3.
    EXPECT_EQ(GameManager::Instance().GameLevelIndex(), 3);
}

TEST_F(EventJourneyTest, ALevelLeftTheMomentItOpensGoesBackToAPathThatWorks) {
    StatusUtil::ShowEventModeGuide.Set(true);
    StartOnPath(0);
    game.Tap("BtnPlay");
    // Leaves the level as soon as its back button takes a tap, when it may still be opening.
    // PlayLevel then shows that the path can open it again.
    game.Until([&] { return game.CanTap("BtnEventBack"); }, "the level");
    game.Tap("BtnEventBack");
    game.Wait(1);
    EXPECT_FALSE(game.Has("PanelGame"));
    PlayLevel();
    game.Until("PanelPopEventComplete");
}

// An edited save may hold a count of finished levels below zero: the path starts at its first level, which plays and
// pays as it would on a new event.
TEST_F(EventJourneyTest, ACountBelowZeroStartsThePathAtItsFirstLevel) {
    StartOnPath(0);
    // -1 is the nearest wrong value. The smallest int is the one from which nothing can be
    // subtracted without overflow.
    for (const int finishedCount : {-1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(finishedCount);
        StatusUtil::EventGameIndex.Set(finishedCount);
        RestartOnPath();
        EXPECT_TRUE(NodeShows(1, "ImgLight"));
        PlayLevel();
        // Adding one to a stored -1 would give 0. Expecting 1 shows that the count is taken as
        // zero before the level is added.
        EXPECT_EQ(StatusUtil::EventGameIndex.Get(), 1);
    }
}

TEST_F(EventJourneyTest, ThePathOpensOnTheNextLevelAndShowsHowFarThePlayerIs) {
    StartOnPath(5);
    // The list is centred on the far edge of the last finished node, to within one unit. After the
    // animation below, node 6 takes that place.
    EXPECT_NEAR(Node(5)->Object().ScreenRect().max.y, game.Find("LoopAdapter").ScreenRect().Center().y, 1);
    EXPECT_TRUE(NodeShows(5, "ImgBlueBg") && NodeShows(5, "TextLevelIndex") && !NodeShows(5, "ImgLight"));
    // The next level has the light, the progress and its reward, x50 for level 6. Finished level 5
    // is blue with its number, and level 7 is still grey.
    EXPECT_TRUE(NodeShows(6, "ImgLight") && NodeShows(6, "ImgProgress") && NodeShows(6, "LayoutCoin"));
    EXPECT_FALSE(NodeShows(6, "TextLevelIndex") || NodeShows(6, "LayoutRewardSwosh"));
    EXPECT_EQ(NodeText(6, "TextCoinCount"), "x50");
    EXPECT_TRUE(NodeShows(7, "ImgGrayBg") && !NodeShows(7, "ImgProgress"));

    bool hasMovedOn = false;
    // The flag comes in as a parameter and not as a capture: a coroutine's parameters live in its
    // frame, while captures live in the lambda object. The referenced flag must outlive the
    // routine, which the wait below ensures.
    const auto moveOn = [](bool& done) -> host::Routine {
        co_await UIKit::GetPanel<PanelEventLevel>()->LevelIndexUpdateAnimation();
        done = true;
    };
    game.Act([&] { host::StartRoutine(UIKit::GetPanel<PanelEventLevel>(), moveOn(hasMovedOn)); });
    game.Until([&] { return hasMovedOn; }, "the path to move on");
    EXPECT_NEAR(Node(6)->Object().ScreenRect().max.y, game.Find("LoopAdapter").ScreenRect().Center().y, 1);
}

TEST_F(EventJourneyTest, AnEventEndsOnThePathAndTheNextOneTakesOverFromTheStart) {
    StartOnPath(LevelCount - 1);
    PlayLevel();
    TapWhenReady("BtnCloseReward");
    // Puts the player back in the middle of the path, so that the path must say the event has
    // ended and not that it was finished. The count of 4 must not carry over to July either.
    StatusUtil::EventGameIndex.Set(4);
    RestartOnPath();
    // Asked for while June's event is still on, to check later that the folder is gone.
    const std::string juneFolder = EventService::GetEventAssetPackagePath(June);

    game.SetDate("2025-07-02");
    // The path stays open across the change of date and has a little over a second to notice it.
    game.Wait(1.1);
    EXPECT_EQ(game.TextOf("TextEventDes"), "This event has ended.");
    EXPECT_FALSE(game.Has("BtnPlay") || game.Has("LayoutRemainTime"));
    game.Tap("BtnBack");
    game.Wait(1);
    EXPECT_FALSE(game.Has("BtnEventEntrance"));

    game.Restart();
    game.Until("PanelPopEventEntrance");
    EXPECT_EQ(Events().CurEventId(), July);
    EXPECT_NE(game.TextOf("Card/TextTitle"), "Coral Reef");
    game.Tap("BtnStart");
    game.Wait(1);
    EXPECT_TRUE(NodeShows(1, "ImgLight"));
    PlayLevel();
    game.Until("PanelPopEventComplete");
    // One level of July counts as 1 and not 5, so the new event began at zero. June's files are
    // gone by then, but its badge is kept.
    EXPECT_EQ(StatusUtil::EventGameIndex.Get(), 1);
    EXPECT_FALSE(std::filesystem::exists(juneFolder));
    EXPECT_TRUE(BadgeService::Instance().GetBadgeLevelIndex(June));
    EXPECT_FALSE(BadgeService::Instance().GetBadgeLevelIndex(July));
}

// An endless badge reply left 32 MB in the picture downloads for good, and on a small data disk a solve was lost.
TEST_F(EventJourneyTest, ABadgeTooLargeForAPictureShowsItsPlaceholderAndLeavesNothingOnTheDisk) {
    // With an error code the iterator of a missing folder is simply at its end, so a folder that
    // does not exist counts as 0 files instead of throwing.
    const auto files = [](const std::string& folder) {
        std::error_code missing;
        return std::distance(std::filesystem::directory_iterator(folder, missing), {});
    };
    StartAtHome();
    // The reply has a good status but a body of 40 MB, so its size alone is the reason to turn it
    // down.
    platform::LocalServer::Instance().Fail(std::string(platform::MonthlyEvent::BadgePath) + "*",
                                           {200, std::string(size_t{40} << 20, 'b')});
    game.Until("PanelPopEventEntrance");
    game.Wait(5);
    EXPECT_TRUE(game.Find("ImgRewardBadge/ImgPlaceholder").IsActiveInHierarchy());
    EXPECT_EQ(files(GameConfig::ImageDownloadPath()), 0);
    EXPECT_EQ(files(GameConfig::ImageCachePath()), 0);

    // The server is itself again, and the badge comes.
    game.Restart();
    TapWhenReady("BtnEventEntrance");
    game.Wait(5);
    EXPECT_TRUE(game.Has("PanelEventLevel"));
    // A finished picture has left the download folder and lies in the cache, one file in all.
    EXPECT_EQ(files(GameConfig::ImageDownloadPath()), 0);
    EXPECT_EQ(files(GameConfig::ImageCachePath()), 1);
}

TEST_F(EventJourneyTest, AnInvitationThatHasExpiredOpensNothing) {
    StartAtHome();
    game.Until("PanelPopEventEntrance");
    // The date moves on while the invitation is open, so the tap itself has to check again whether
    // the event still runs.
    game.SetDate("2025-07-02");
    game.Tap("BtnStart");
    EXPECT_EQ(game.TextOf("ImgToast"), "This event isn’t open right now.");
    EXPECT_FALSE(game.Has("PanelPopEventEntrance") || game.Has("PanelEventLevel"));
    EXPECT_TRUE(game.Has("PanelHome"));
}

TEST_F(EventJourneyTest, AnInvitationDuringAGameKeepsThatBoardForLater) {
    // One short of an invitation. The game solved next is the tenth.
    StatusUtil::RelaxGameCount.Set(9);
    StartRelax();
    game.Solve();
    game.Until("PanelPopGameComplete");
    game.Act([] {
        // Closes the celebration and asks for the next game, so that the invitation comes over a
        // board that has just been opened.
        UIKit::GetTopPanel()->Controller().PopToRoot(false);
        GameManager::Instance().OpenNextGame();
    });
    game.Until("PanelPopEventEntrance");
    const std::string board = StatusUtil::ClassicProcGameData.Get();
    ASSERT_FALSE(board.empty());

    game.Tap("BtnStart");
    game.Wait(1);
    EXPECT_FALSE(game.Has("PanelGame"));
    PlayLevel();
    game.Until("PanelPopEventComplete");
    EXPECT_EQ(StatusUtil::ClassicProcGameData.Get(), board);
    // The event level has neither replaced the saved relax board nor been counted as a relax game.
    EXPECT_EQ(StatusUtil::RelaxGameCount.Get(), 10);
}

TEST_F(EventJourneyTest, AMissingOrUnreadableLevelLeavesThePlayerOnThePathUntilThePackIsBack) {
    StartOnPath(0);
    // The index starts at 0, so this is the second level. The first can still be played and leads
    // into the gap.
    const std::string level = Events().GetEventLevelConfigPath(1);
    std::filesystem::remove(level);
    PlayLevel();

    // The first try, from the celebration, finds no file. Each round ends by writing a file that
    // is no level, so both later tries, from the path, find one that cannot be read.
    for (const char* button : {"PanelPopEventComplete/BtnNext", "BtnPlay", "BtnPlay"}) {
        SCOPED_TRACE(button);
        TapWhenReady(button);
        game.Wait(0.6);
        EXPECT_EQ(game.TextOf("ImgToast"), "Loading, one moment…");
        EXPECT_FALSE(game.TakeErrors().empty());
        game.Wait(5);
        // The player must be back on a path that can be used, with the finished level still
        // counted.
        EXPECT_TRUE(game.CanTap("BtnPlay") && game.CanTap("PanelEventLevel/BtnBack"));
        EXPECT_EQ(StatusUtil::EventGameIndex.Get(), 1);
        host::WriteFileAtomically(level, "no level");
    }

    // Init restores the pack, after which the second level opens and counts.
    game.Act([] { Events().Init(); });
    game.Wait(1);
    PlayLevel();
    game.Until("PanelPopEventComplete");
    EXPECT_EQ(StatusUtil::EventGameIndex.Get(), 2);
}

TEST_F(EventJourneyTest, AnEventOnDiskPlaysToItsBadgeOffline) {
    StartOnPath(LevelCount - 1);
    // Set after the first start, which was online and brought the event and its badge to the disk.
    // It takes effect with the restart.
    game.LaunchOptions().offline = true;
    RestartOnPath();
    PlayLevel();
    game.Until("BtnCloseReward");
    EXPECT_TRUE(ShowsPicture("ImgRewardBadgeIcon"));
    EXPECT_TRUE(BadgeService::Instance().GetBadgeLevelIndex(June));
}

TEST_F(EventJourneyTest, TheTimeLeftIsRoundedDownButNeverToNothing) {
    StartAtHome();
    EXPECT_EQ(CalRemainTime(0), "");
    // Anything under an hour reads as one hour, and 7199 seconds, a second short of two, still do.
    // At 7200 the text changes.
    EXPECT_EQ(CalRemainTime(59), CalRemainTime(3600));
    EXPECT_EQ(CalRemainTime(7199), CalRemainTime(3600));
    EXPECT_NE(CalRemainTime(7200), CalRemainTime(3600));
}

TEST_F(EventJourneyTest, TheGiftOpensBeforeItCanBeClaimedAndPaysNothingItself) {
    StartOnPath(0);
    const int coins = StatusUtil::Coin.Get();
    game.Open("PanelPopEventGift");
    game.Wait(0.9);
    EXPECT_FALSE(game.Has("BtnClaim"));
    TapWhenReady("BtnClaim");
    game.Until([&] { return !game.Has("PanelPopEventGift"); }, "the gift to close");
    // Claiming closes the gift and nothing more: no coin banner comes and the coins stay as they
    // were.
    EXPECT_FALSE(game.Has("TxtCoinCount"));
    EXPECT_EQ(StatusUtil::Coin.Get(), coins);
}

TEST_F(EventJourneyTest, TheMultiplierPaysWhatIsUnderThePointer) {
    StartOnPath(0);
    game.Open("UIRandomGoldHolder");
    UIRandomGoldHolder& holder = *game.Find("UIRandomGoldHolder").Get<UIRandomGoldHolder>();
    // Answers how many coins one call adds, so the checks below do not depend on what the player
    // had before.
    const auto paid = [&](bool rewarded) {
        const int before = StatusUtil::Coin.Get();
        game.Act([&] { holder.RewardCallBack(rewarded); });
        return StatusUtil::Coin.Get() - before;
    };

    game.Act([&] { holder.PointerAnimate(); });
    game.Tap("BtnReward");  // without a video the pointer goes on
    game.Wait(1.9);
    EXPECT_EQ(game.TextOf("BtnReward"), "+30");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("BtnReward"), "+75");

    // Without the reward the base of 5 is paid. With it, the payment is the 75 that the button
    // showed.
    EXPECT_EQ(paid(false), 5);
    game.Wait(1);
    EXPECT_EQ(paid(true), 75);

    host::SceneObject& pointer = game.Find("Pointer");
    // Half the width of the bar is its very edge, where the pointer must still have an index.
    pointer.SetAnchoredPosition({game.Find("ImgProcessor").Size().x / 2, 0});
    EXPECT_EQ(holder.GetPointerIndex(), 4);
}

}  // namespace
}  // namespace sumlace
