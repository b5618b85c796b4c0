/*
 * Sets the clock to chosen local dates, lets the event service fetch from the local server, and
 * checks which monthly event comes, how long it lasts and what its pack holds. Fetch() has to come
 * before anything is read through Service(), Badge() or the archive on disk. The last test also
 * restarts the game between fetches, to show what outlasts a change of server address.
 */
#include <set>

#include "Host/Runtime/Time.h"
#include "MainGame/Core/Util/TimeTool.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Game/Event/BadgeService.h"
#include "MainGame/Game/Event/EventService.h"
#include "MainGame/Game/Levels/FileManager.h"
#include "MainGame/Game/Rules/LevelCounts.h"
#include "MainGame/Online/Image/NetImgService.h"
#include "Platform/ServiceData.h"
#include "Tests/MainGame/Online/OnlineTest.h"

namespace sumlace {
namespace {

/// The game's event service against the events of the local server.
class MonthlyEventTest : public OnlineTest {
protected:
    static EventService& Service() { return EventService::Instance(); }

    /// At that local time.
    void Fetch(DateTime now) {
        // The clock is set first because the date decides the event; Settle() lets the fetch
        // finish before the service looks for a running event.
        host::Time::SetUnixTime(TimeTool::GetUtcSecond(now));
        Service().Init();
        Settle();
        Service().CheckAvailableEvent();
    }

    host::Texture Badge(int eventId) {
        if (!NetImgService::TryInstance()) host::Scene::Create("NetImgService").Add<NetImgService>().Init();
        host::Texture badge;
        // The callback writes to a local by reference, so it has to run before this method
        // returns, which is what Settle() is for. Without a delivered image the texture stays
        // empty.
        BadgeService::Instance().GetBadgeTexture(host::Scene::Create("Badge").Add<host::RawImage>(), eventId,
                                                 [&](const host::Texture& texture) { badge = texture; });
        Settle();
        return badge;
    }
};

TEST_F(MonthlyEventTest, EveryMonthBringsAWholeEventOfAnotherTheme) {
    std::set<std::string> titles, badgeIds, levels;
    for (int month = 1; month <= 6; ++month) {
        Fetch({2028, month, 1});
        // An id is the year times 100 plus the month: March 2028 gives 202800 + 3 = 202803.
        ASSERT_EQ(Service().CurEventId(), 2028'00 + month);
        ASSERT_EQ(Service().GetCurEventLevelCount(), EventPackLevelCount);
        titles.insert(Service().GetEventTitle());

        GameLevel difficulty = GameLevel::Easy;
        int withHiddenNumbers = 0;
        for (int index = 0; index < EventPackLevelCount; ++index) {
            const auto level = FileManager::Instance().LoadEventLevelConfig(Service().GetEventLevelConfigPath(index));
            // std::exchange hands back the previous level's difficulty while storing this one's,
            // so no level may be easier than the one before, and after the loop the variable holds
            // the last level's.
            EXPECT_GE(level.gameLevel, std::exchange(difficulty, level.gameLevel));
            withHiddenNumbers += level.hiddenNumber > 0;
            EXPECT_EQ(Service().GetRewardItem(index)->ItemType == ItemType::Badge, index == EventPackLevelCount - 1);
            levels.insert(Service().GetLeveConfig(index));
        }
        EXPECT_EQ(difficulty, GameLevel::Hell);
        EXPECT_GT(withHiddenNumbers, 0);
        EXPECT_LT(withHiddenNumbers, EventPackLevelCount);
        EXPECT_GT(Service().GetTotalRewardCoinCount(), 0);

        const host::Texture background = Service().GetEventBackgroundSprite();
        ASSERT_TRUE(background);
        EXPECT_EQ(background.Width() * 4, background.Height() * 3);
        EXPECT_TRUE(Badge(Service().CurEventId()));
        badgeIds.insert(Util::ImgId(BadgeService::Instance().GetBadgeUrl(Service().CurEventId())));
    }
    EXPECT_EQ(titles.size(), 6u);
    EXPECT_EQ(badgeIds.size(), 6u);
    EXPECT_EQ(levels.size(), 6u * EventPackLevelCount);
}

TEST_F(MonthlyEventTest, AnEventLastsFromThePlayersMidnightToMidnight) {
    options.virtualUtcOffsetSeconds = -8 * 3600;
    Restart();
    // Eight hours behind UTC this is already 07:30 on 1 January 2028 in UTC, so a month taken from
    // UTC would give 202801.
    Fetch({2027, 12, 31, 23, 30});
    ASSERT_EQ(Service().CurEventId(), 2027'12);
    const EventInfo event = StatusUtil::ListEventInfo.Get().at(0);
    EXPECT_EQ(TimeTool::GetDatetimeFromUtcsecond(event.EventStartTime).ToString(), "2027-12-01 00:00:00");
    EXPECT_EQ(TimeTool::GetDatetimeFromUtcsecond(event.EventEndTime).ToString(), "2027-12-31 23:59:59");
}

TEST_F(MonthlyEventTest, OnAnotherPortThePackIsTheSameAndAnOldBadgeStillShows) {
    const auto archive = host::Application::DataFolder() / "Event/Zip/202506.zip";
    Fetch({2025, 5, 20});
    Fetch({2025, 6, 1});
    const std::string pack = host::ReadFile(archive).value();
    std::filesystem::remove(archive);

    const std::string oldRoot = Server().Root();
    const auto portFile = platform::ServiceData::Folder() / "port";
    // A restart may pick the same port again, so it is repeated until the address really differs.
    while (Server().Root() == oldRoot) {
        std::filesystem::remove(portFile);
        Restart();
    }
    Fetch({2025, 6, 30});
    EXPECT_TRUE(host::ReadFile(archive) == pack);
    EXPECT_TRUE(Badge(2025'05));
}

}  // namespace
}  // namespace sumlace
