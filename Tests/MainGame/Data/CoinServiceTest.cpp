/*
 * Checks when the coin banner shows, which number it holds and how flying coins are reused. The
 * fixture registers two panels, restarts the core with them and then starts CoinService, so a test
 * can open panels by name and read the banner that the service drives. The saved amount is in
 * StatusUtil::Coin, and the banner's number may lag behind it.
 */
#include <limits>

#include "MainGame/Core/Pool/PoolManager.h"
#include "MainGame/Data/Items/CoinService.h"
#include "MainGame/UI/Panel/Panel.h"
#include "MainGame/UI/Panel/UIController.h"
#include "MainGame/UI/Widgets/CoinBanner.h"
#include "MainGame/UI/Widgets/CoinItem.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

// The service goes by a panel's class name, so an empty panel of that name will do.
namespace bare {
class PanelPopSettingNew : public Panel<UIPanelData> {};
}  // namespace bare

// Has the listed panel as its base but a class name of its own, so it must not count as listed.
class SettingsSubclass : public bare::PanelPopSettingNew {};

class CoinServiceTest : public CoreTest {
protected:
    CoinServiceTest() {
        options.extraAssets = folder.Path() / "assets";
        AddTemplate<bare::PanelPopSettingNew>("ListedPanel");
        AddTemplate<SettingsSubclass>("SubclassPanel");
        // Comes after the assets and templates so that the new start has them, and before
        // CoinService, which Restart doesn't start again.
        Restart();
        CoinService::Instance().Init();
    }

    static CoinBanner& Banner() { return *host::Scene::FindComponent<CoinBanner>(); }

private:
    template <class T>
    void AddTemplate(const std::string& name) {
        host::Templates::RegisterComponent(name,
                                           []() -> std::unique_ptr<host::Component> { return std::make_unique<T>(); });
        host::WriteFileAtomically(options.extraAssets / "Layout" / (name + ".xml"), "<" + name + "/>");
    }
};

TEST_F(CoinServiceTest, TheBannerShowsOverTheListedPanelsOnly) {
    const auto shows = [](bool under, bool forceHide = false) {
        CoinService::Instance().RefreshShowState(true, under, {}, forceHide);
        return Banner().Object().IsActiveSelf();
    };
    EXPECT_FALSE(shows(false));

    StatusUtil::Coin.Set(42);
    UIController::CreateControllerAndShowPanel("ListedPanel", UILevel::PopUI, false);
    EXPECT_TRUE(shows(false));
    EXPECT_EQ(Banner().NowCoins, 42);
    EXPECT_FALSE(shows(false, /*forceHide=*/true));

    UIController::TopController().PushPanel("SubclassPanel", UILevel::PopUI, false);
    EXPECT_FALSE(shows(false));
    // The panel on top isn't listed, but the one below it is, and under asks about that one.
    EXPECT_TRUE(shows(/*under=*/true));
}

TEST_F(CoinServiceTest, AnAnimatedGainIsLeftToTheFlyInAndNoGainWrapsAround) {
    constexpr int Most = std::numeric_limits<int>::max();
    CoinService::Instance().AddCoin(30, CoinPath::free, /*useAnim=*/true);
    Advance(1);
    // The saved amount rises at once, while the banner stays at 0 even after a second.
    EXPECT_EQ(StatusUtil::Coin.Get(), 30);
    EXPECT_EQ(Banner().NowCoins, 0);

    // 30 are already saved, so the plain sum would overflow. It stops at the largest int.
    CoinService::Instance().AddCoin(Most, CoinPath::free, /*useAnim=*/false);
    EXPECT_EQ(Banner().NowCoins, Most);
}

TEST_F(CoinServiceTest, FlyingCoinsAreLentFromThePool) {
    PoolManager::Instance().Init();
    CoinItem& coin = CoinService::Instance().AllocateObjCoin();
    EXPECT_EQ(coin.Object().Parent(), &Banner().ImgCoin->Object());
    CoinService::Instance().RecycleObjCoin(coin);
    EXPECT_EQ(&CoinService::Instance().AllocateObjCoin(), &coin);
}

}  // namespace
}  // namespace sumlace
