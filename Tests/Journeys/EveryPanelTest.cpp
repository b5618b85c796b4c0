// These tests find new templates, sprites and panel classes by themselves.

#include <algorithm>

#include "Host/Graphics/Sprite.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Resources.h"
#include "MainGame/Data/Language/LanguageConfig.h"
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

/// Opens the panel with sample data, checks that every text on it is drawn whole, and closes it again.
void OpenReadAndClose(playtest::Driver& game, const std::string& name) {
    game.Open(name);
    const host::Handle<UIPanel> panel = UIKit::Table().Find({.GameObjName = name});
    ASSERT_TRUE(panel) << name;
    game.Wait(2);
    if (!panel) return;  // some leave by themselves

    for (const host::Text* text : panel->Object().GetAllInChildren<host::Text>()) {
        if (!text->IsRunning()) continue;
        const bool isCut = text->DrawnText().ends_with("...") && !text->GetText().ends_with("...");
        EXPECT_FALSE(isCut) << text->Object().Path() << " cuts off: " << text->GetText();
        EXPECT_FALSE(text->HasMissingGlyphs()) << text->Object().Path();
        // A long compound word may squeeze into a line only by being split where no reader would split it.
        EXPECT_FALSE(text->Fit(text->GetText(), text->DrawnFontSize()).breaksWord)
            << text->Object().Path() << " splits a word: " << text->GetText();
    }

    game.Act([&] { panel->CloseSelf(); });
    game.Wait(2);
    EXPECT_FALSE(panel) << name;
}

class EveryPanelTest : public GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    void OpenReadAndClose() {
        StartAtHome();
        sumlace::OpenReadAndClose(game, GetParam());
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

// Each translation has to fit the buttons and labels that were laid out for the English one.
class EveryLanguageTest : public GameTest, public ::testing::WithParamInterface<GLanguage> {};

std::vector<GLanguage> EveryLanguage() {
    std::vector<GLanguage> languages;
    for (const LanguageConfig::Entry& entry : LanguageConfig::LanguageConfigDic) languages.push_back(entry.language);
    return languages;
}

TEST_P(EveryLanguageTest, FitsOnEveryPanel) {
    StatusUtil::CurLanguage.Set(GetParam());
    StartAtHome();
    for (const std::string& name : PanelCatalog::Names()) OpenReadAndClose(game, name);
}

INSTANTIATE_TEST_SUITE_P(All, EveryLanguageTest, ::testing::ValuesIn(EveryLanguage()),
                         [](const auto& info) { return std::string(LanguageConfig::Of(info.param).code); });

}  // namespace
}  // namespace sumlace
