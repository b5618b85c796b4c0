// These tests find new templates, sprites and panel classes by themselves.

#include <algorithm>
#include <ostream>
#include <string_view>

#include "Host/Graphics/Sprite.h"
#include "Host/Graphics/Text.h"
#include "Host/Runtime/Resources.h"
#include "MainGame/Data/Language/GLanguageKey.h"
#include "MainGame/Data/Language/LanguageConfig.h"
#include "MainGame/Data/Theme/ThemeType.h"
#include "MainGame/UI/Panel/PanelCatalog.h"
#include "MainGame/UI/Panel/UIKit.h"
#include "Tests/Journeys/GameTest.h"

namespace sumlace {

// Names the language in the list of tests.
[[maybe_unused]] static void PrintTo(GLanguage language, std::ostream* out) {
    *out << host::EnumName(language);
}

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

// A text key shown as it stands means the key has no text in the language.
bool ShowsARawKey(const std::string& drawn) {
#define SUMLACE_LIST_KEY(name) GLanguageKey::name,
    static const std::vector<std::string_view> keys{SUMLACE_TEXT_KEYS(SUMLACE_LIST_KEY)};
#undef SUMLACE_LIST_KEY
    return std::ranges::any_of(keys, [&](std::string_view key) { return drawn.find(key) != drawn.npos; });
}

/// Opens one panel over the game at home and reads every text on it, then closes it again.
void OpenReadAndClose(playtest::Driver& game, const std::string& panelName) {
    SCOPED_TRACE(panelName);
    game.Open(panelName);
    const host::Handle<UIPanel> panel = UIKit::Table().Find({.GameObjName = panelName});
    ASSERT_TRUE(panel);

    game.Wait(2);
    if (!panel) return;  // some leave by themselves

    for (const host::Text* text : panel->Object().GetAllInChildren<host::Text>()) {
        if (!text->IsRunning()) continue;
        const std::string drawn = text->DrawnText();
        const bool isCut = drawn.ends_with("...") && !text->GetText().ends_with("...");
        EXPECT_FALSE(isCut) << text->Object().Path() << " cuts off: " << text->GetText();
        EXPECT_FALSE(text->HasMissingGlyphs()) << text->Object().Path() << " misses glyphs: " << drawn;
        EXPECT_FALSE(ShowsARawKey(drawn)) << text->Object().Path() << " shows a text key: " << drawn;
        // A long compound word may squeeze into a line only by being split where no reader would split it.
        EXPECT_FALSE(text->Fit(text->GetText(), text->DrawnFontSize()).breaksWord)
            << text->Object().Path() << " splits a word: " << text->GetText();
    }

    game.Act([&] { panel->CloseSelf(); });
    game.Wait(2);
    EXPECT_FALSE(panel);
}

class EveryPanelTest : public GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryPanelTest, OpensAndCloses) {
    StartAtHome();
    OpenReadAndClose(game, GetParam());
}

TEST_P(EveryPanelTest, OpensDarkAndInALanguageOfLongWords) {
    StatusUtil::ThemeSelect.Set(static_cast<int>(ThemeType::ThemeDark));
    StatusUtil::CurLanguage.Set(GLanguage::German);
    StartAtHome();
    OpenReadAndClose(game, GetParam());
}

INSTANTIATE_TEST_SUITE_P(All, EveryPanelTest, ::testing::ValuesIn(PanelCatalog::Names()),
                         [](const auto& info) { return info.param; });

// One start for each language keeps the run short; each panel is closed before the next one opens.
class EveryLanguageTest : public GameTest, public ::testing::WithParamInterface<GLanguage> {};

TEST_P(EveryLanguageTest, EveryPanelOpensDarkWithItsTextsWholeAndTranslated) {
    StatusUtil::ThemeSelect.Set(static_cast<int>(ThemeType::ThemeDark));
    StatusUtil::CurLanguage.Set(GetParam());
    StartAtHome();
    for (const std::string& panelName : PanelCatalog::Names()) OpenReadAndClose(game, panelName);
}

std::vector<GLanguage> EveryLanguage() {
    std::vector<GLanguage> languages;
    for (const LanguageConfig::Entry& entry : LanguageConfig::LanguageConfigDic) languages.push_back(entry.language);
    return languages;
}

INSTANTIATE_TEST_SUITE_P(All, EveryLanguageTest, ::testing::ValuesIn(EveryLanguage()),
                         [](const auto& info) { return host::EnumName(info.param); });

}  // namespace
}  // namespace sumlace
