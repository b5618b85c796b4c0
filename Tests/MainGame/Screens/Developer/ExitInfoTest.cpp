/*
 * Feeds ExitInfo::Parse broken and mixed JSON reports, expecting default fields for a report it
 * cannot read and a shortened list where some entries are unusable.
 */
#include <gtest/gtest.h>

#include "MainGame/Screens/Developer/ExitInfo.h"

namespace sumlace {
namespace {

TEST(ExitInfoTest, AReportThatIsNoneGivesEmptyLists) {
    for (const char* text : {"-1", "", "null", "[]", "{\"exitHistorys\": ", "{\"exitHistorys\": 5}", "\"text\"",
                             R"({"exitHistorys": [5, "x"]})"}) {
        SCOPED_TRACE(text);
        const ExitInfo info = ExitInfo::Parse(text);
        EXPECT_TRUE(info.exitHistorys.empty());
        EXPECT_EQ(info.mobileName, "");
    }
}

TEST(ExitInfoTest, OnlyExitsWithAReadableTimeAreListed) {
    // Two of the six entries stay: the time must be present, be a number and not be negative, and
    // the long run of nines exceeds a signed 64-bit integer. Order is kept, so index 1 is the quit
    // entry.
    const ExitInfo info = ExitInfo::Parse(R"({"mobileName": "Pixel", "exitHistorys": [
        {"timeStamp": "1749988800000", "exitType": 4, "exitDes": "crash"},
        {"timeStamp": "soon", "exitType": 4}, {"timeStamp": "-5"}, {"exitType": 10},
        {"timeStamp": "99999999999999999999"},
        {"timeStamp": "1749988900000", "exitType": 10, "exitDes": "quit"}]})");
    EXPECT_EQ(info.mobileName, "Pixel");
    ASSERT_EQ(info.exitHistorys.size(), 2u);
    EXPECT_TRUE(info.exitHistorys[0].IsAbnormal());
    EXPECT_EQ(info.exitHistorys[1].exitDes, "quit");
    EXPECT_FALSE(info.exitHistorys[1].IsAbnormal());
}

}  // namespace
}  // namespace sumlace
