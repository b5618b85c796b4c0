/*
 * Checks how coins and hints are gained and spent, and how the user record follows logins and
 * progress. The wallet tests set balances directly in StatusUtil, act through ItemUtil, then
 * compare the balances with the changes announced on the event bus. The user record tests prepare
 * the clock or the saved values first and then run UserInfoManager's Init, which brings the record
 * up to date and saves it.
 */
#include "Host/Base/Json.h"
#include "Host/Runtime/Time.h"
#include "MainGame/Core/Base/GEvent.h"
#include "MainGame/Data/Items/ItemUtil.h"
#include "MainGame/Data/Items/UserInfoManager.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

class WalletTest : public CoreTest {
protected:
    WalletTest() {
        host::EventBus::Register<GEvent_Item_Info_Update>(
            this, [this](const GEvent_Item_Info_Update& update) { announced.push_back(update.itemCount); });
    }

    // The announced changes in order: gains are positive, spending is negative.
    std::vector<int> announced;
};

TEST_F(WalletTest, GainsStopAtTheCapButAreAnnouncedInFull) {
    StatusUtil::Hint.Set(98);
    StatusUtil::Coin.Set(10);
    // 98 + 5 stops at 99, yet 5 is announced. The coins would overflow an int at 10 + INT32_MAX
    // and stay at INT32_MAX instead. A badge is announced but has no count here.
    ItemUtil::AddConsumableItem(ItemType::Hint, 5, ItemWay::WatchRV);
    ItemUtil::AddConsumableItem(ItemType::Coin, INT32_MAX, ItemWay::Push);
    ItemUtil::AddConsumableItem(ItemType::Badge, 1, ItemWay::EventReward);
    EXPECT_EQ(ItemUtil::GetItemCount(ItemType::Hint), 99);
    EXPECT_EQ(ItemUtil::GetItemCount(ItemType::Coin), INT32_MAX);
    EXPECT_EQ(ItemUtil::GetItemCount(ItemType::Badge), 0);
    EXPECT_EQ(announced, (std::vector{5, INT32_MAX, 1}));
}

TEST_F(WalletTest, OnlyWhatIsThereCanBeSpent) {
    StatusUtil::Coin.Set(10);
    StatusUtil::Hint.Set(4);
    EXPECT_FALSE(ItemUtil::UseItemCount(ItemType::Coin, 11));
    // Badges can't be spent, not even 0 of them. Neither refusal is announced, which is why two
    // entries are expected below.
    EXPECT_FALSE(ItemUtil::UseItemCount(ItemType::Badge, 0));
    EXPECT_TRUE(ItemUtil::UseItemCount(ItemType::Coin, 10));
    EXPECT_TRUE(ItemUtil::UseItemCount(ItemType::Hint, 3));
    EXPECT_EQ(StatusUtil::Coin.Get(), 0);
    EXPECT_EQ(StatusUtil::Hint.Get(), 1);
    // Counts uses, not hints: spending 3 at once adds 1.
    EXPECT_EQ(StatusUtil::TotalUseHintCount.Get(), 1);
    EXPECT_EQ(announced, (std::vector{-10, -3}));
}

// An edited save may hold coins or hints below 0: a debt that every reward went to pay off first. Both are read as 0.
TEST_F(WalletTest, CoinsAndHintsBelowZeroAreReadAsZero) {
    // INT32_MIN is the extreme case, as its negation doesn't fit an int.
    for (const int saved : {-1, -500, INT32_MIN}) {
        SCOPED_TRACE(saved);
        StatusUtil::Coin.Set(saved);
        StatusUtil::Hint.Set(saved);
        EXPECT_EQ(ItemUtil::GetItemCount(ItemType::Coin), 0);
        EXPECT_EQ(ItemUtil::GetItemCount(ItemType::Hint), 0);
        EXPECT_FALSE(ItemUtil::UseItemCount(ItemType::Hint, 1));
        // The gain starts from 0, not from the saved value: with -500 saved, 50 coins give 50
        // rather than -450.
        ItemUtil::AddConsumableItem(ItemType::Coin, 50, ItemWay::WatchRV);
        ItemUtil::AddConsumableItem(ItemType::Hint, 1, ItemWay::WatchRV);
        EXPECT_EQ(StatusUtil::Coin.Get(), 50);
        EXPECT_TRUE(ItemUtil::UseItemCount(ItemType::Hint, 1));
        EXPECT_EQ(StatusUtil::Hint.Get(), 0);
    }
}

using UserInfoTest = CoreTest;

TEST_F(UserInfoTest, LoginDaysCountCalendarDaysAcrossRestarts) {
    // Two visits on one date count once, while 23:59 and 0:01 are two days though two minutes
    // apart. Skipping 2 January restarts the run at 1 but leaves the longest at 2. The dates in
    // 2040 lie beyond what signed 32-bit Unix seconds can hold.
    const struct {
        DateTime when;
        int run, longest, total;
    } visits[] = {
        {{2025, 12, 31, 0, 1}, 1, 1, 1}, {{2025, 12, 31, 23, 59}, 1, 1, 1}, {{2026, 1, 1, 0, 1}, 2, 2, 2},
        {{2026, 1, 3, 0, 0}, 1, 2, 3},   {{2040, 1, 1, 8, 0}, 1, 2, 4},     {{2040, 1, 2, 8, 0}, 2, 2, 5},
    };
    for (const auto& [when, run, longest, total] : visits) {
        // Set before Restart so that the new run starts at that time. The counts go on from the
        // last visit because the save outlives the restart.
        options.virtualUnixTime = when.SecondsSince(DateTime(1970, 1, 1));
        Restart();
        UserInfoManager::Instance().Init();
        const UserInfoData& data = UserInfoManager::Instance().GetUserInfoData();
        EXPECT_EQ(std::tuple(data.continuous_login_days, data.max_continuous_login_days, data.lt_login_days),
                  std::tuple(run, longest, total))
            << when.ToString();
    }
}

TEST_F(UserInfoTest, TheRecordMirrorsProgressAndOutlivesADamagedText) {
    // The login days are text instead of a number and start over, giving 1 after Init. The sound
    // field beside them keeps its 3.
    StatusUtil::UserInfoData.Set(R"({"lt_login_days": "x", "lt_currency_use": 3})");
    StatusUtil::Coin.Set(12);
    // The total adds up the difficulties: 2 easy and 1 hell make 3.
    StatusUtil::ClassicGameEasyCount.Set(2);
    StatusUtil::ClassicGameHellCount.Set(1);
    StatusUtil::CurChallengeRankLevelStarsCount.Set(1);
    StatusUtil::CurRelaxRankLevel.Set(99);  // an edited save, beyond the table's top rank
    StatusUtil::CurRelaxRankLevelStarsCount.Set(-4);
    UserInfoManager::Instance().Init();

    // Init has written the record back over the damaged text. A rank is stored as level and stars,
    // so 99 and -4 become "11_0".
    const host::Json saved = *host::ParseJson(StatusUtil::UserInfoData.Get());
    EXPECT_EQ(saved["currency_count"], 12);
    EXPECT_EQ(saved["tesk_all_lv"], 3);
    EXPECT_EQ(saved["tesk_challenge_rank"], "2_1");
    EXPECT_EQ(saved["tesk_relax_rank"], "11_0");
    EXPECT_EQ(saved["lt_login_days"], 1);
    EXPECT_EQ(saved["lt_currency_use"], 3);
}

}  // namespace
}  // namespace sumlace
