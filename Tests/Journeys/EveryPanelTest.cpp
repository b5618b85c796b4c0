// These tests find new templates, sprites and panel classes by themselves.

#include <algorithm>

#include "Host/Graphics/Sprite.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Resources.h"
#include "MainGame/Data/Theme/ThemeType.h"
#include "MainGame/UI/Panel/PanelCatalog.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Tests/Journeys/GameTest.h"

namespace sumlace {
namespace {

using EveryAssetTest = GameTest;

TEST_F(EveryAssetTest, EveryTemplateBuildsAndEveryPanelAmongThemIsRegistered) {
    StartAtHome();
    const std::vector<std::string> panels = PanelCatalog::Names();
    for (const std::string& name : host::Templates::AllNames()) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(game.Act([&] {
            host::SceneObject& instance = host::Templates::Instantiate(name, &UIKit::Root().Object());
            EXPECT_EQ(std::ranges::count(panels, name), instance.Get<UIPanel>() ? 1 : 0);
            instance.Destroy();
        }));
    }
}

TEST_F(EveryAssetTest, EverySpriteLoadsAndHasASize) {
    for (const std::string& name : host::Resources::NamesBelow("Art")) {
        const host::Vec2 size = host::Sprite::Load(name).Size();
        EXPECT_TRUE(size.x > 0 && size.y > 0) << name;
    }
}

class EveryPanelTest : public GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    void OpenReadAndClose() {
        StartAtHome();
        game.Open(GetParam());
        const host::Handle<UIPanel> panel = UIKit::Table().Find({.GameObjName = GetParam()});
        ASSERT_TRUE(panel);
        game.Wait(2);
        if (!panel) return;  // some leave by themselves

        for (const host::Text* text : panel->Object().GetAllInChildren<host::Text>()) {
            if (!text->IsRunning()) continue;
            const bool isCut = text->DrawnText().ends_with("...") && !text->GetText().ends_with("...");
            EXPECT_FALSE(isCut) << text->Object().Path() << " cuts off: " << text->GetText();
            EXPECT_FALSE(text->HasMissingGlyphs()) << text->Object().Path();
        }

        game.Act([&] { panel->CloseSelf(); });
        game.Wait(2);
        EXPECT_FALSE(panel);
    }
};

TEST_P(EveryPanelTest, OpensAndCloses) {
    OpenReadAndClose();
}

TEST_P(EveryPanelTest, OpensDarkAndInALanguageOfLongWords) {
    StatusUtil::ThemeSelect.Set(static_cast<int>(ThemeType::ThemeDark));
    StatusUtil::CurLanguage.Set(GLanguage::German);
    OpenReadAndClose();
}

INSTANTIATE_TEST_SUITE_P(All, EveryPanelTest, ::testing::ValuesIn(PanelCatalog::Names()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sumlace
