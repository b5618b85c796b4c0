/*
 * Checks how themes, colours, languages and font sizes reach the widgets, first on single labels
 * and sheets and finally on rendered pictures. The tests share ThemeService, whose choice of theme
 * outlives a Restart. Luminance and ContrastInside turn the pixels behind a text into a contrast
 * ratio, which the last test demands for both widget sheets in two themes.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ranges>

#include "Host/Graphics/Renderer.h"
#include "MainGame/UI/UI.h"
#include "MainGame/UI/Widgets/CellStar.h"
#include "MainGame/UI/Widgets/CoinBanner.h"
#include "MainGame/UI/Widgets/SwitchBase.h"
#include "Tests/MainGame/UI/UITest.h"

namespace sumlace {
namespace {

using enum ColorType;
using enum ThemeType;
using UIConfig::ColorOf;

// Relative luminance as WCAG defines it: each sRGB channel is made linear and then weighted by how
// bright it looks. The weights add up to 1, so black gives 0 and white 1.
double Luminance(const host::Color& color) {
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// How well the text in the rectangle stands out: the contrast ratio between the commonest colour there, taken as the
/// background, and the colour that differs from it most.
double ContrastInside(const host::Texture& shot, const host::Rect& rect) {
    // Counts pixels by luminance, rounded to thousandths. Without the rounding, tiny differences
    // in a colour would split the background over many keys.
    std::map<double, int> luminances;
    // The rectangle is cut to the shot, so a text that hangs over the edge reads no pixel outside
    // it.
    const int right = std::min(shot.Width(), static_cast<int>(rect.max.x));
    const int top = std::min(shot.Height(), static_cast<int>(rect.max.y));
    for (int y = std::max(0, static_cast<int>(rect.min.y)); y < top; ++y) {
        for (int x = std::max(0, static_cast<int>(rect.min.x)); x < right; ++x) {
            // The shot's rows run down from the top, the screen's y up from the bottom.
            ++luminances[std::round(Luminance(shot.Pixel(x, shot.Height() - 1 - y)) * 1000) / 1000];
        }
    }
    // A rectangle wholly outside the shot has no pixels; 0 is below any real ratio and fails the
    // caller's check.
    if (luminances.empty()) return 0;
    // On a tie max_element gives the first entry, which is the darkest, as the map is sorted by
    // luminance.
    const double background =
        std::ranges::max_element(luminances, {}, [](const auto& entry) { return entry.second; })->first;
    // One is the ratio of a colour to itself, so a rectangle where no text was drawn gives 1 and
    // fails.
    double contrast = 1;
    for (const double luminance : luminances | std::views::keys) {
        // The lighter luminance goes on top, each raised by 0.05: white on black gives 1.05 / 0.05
        // = 21.
        contrast =
            std::max(contrast, (std::max(luminance, background) + 0.05) / (std::min(luminance, background) + 0.05));
    }
    return contrast;
}

class StyleTest : public UITest {
protected:
    static ThemeService& Theme() { return ThemeService::Instance(); }

    // The size is fixed by the caller, because the fitting tests depend on the exact room a text
    // has.
    static TextCommon& Label(host::Vec2 size) {
        auto& label = host::Scene::Create("Label", &UIKit::Root().Object()).Add<TextCommon>();
        label.Object().SetSize(size);
        return label;
    }
};

TEST_F(StyleTest, TheThemeIsSavedAndMapsRolesAndSprites) {
    struct Case {
        ThemeType theme;
        // Screens and the game board have separate roles: the green theme changes the board and
        // its icons but leaves the screens as in the white theme.
        ColorType onScreens;
        ColorType onBoard;
        const char* background;
        const char* icon;
        const char* gameIcon;
    };
    for (const Case& c :
         {Case{ThemeWhite, CorrectMain, CorrectMain, "bg_down_game", "ic_hint", "ic_hint"},
          Case{ThemeDark, DarkCorrectMain, DarkCorrectMain, "bg_down_dark", "ic_hint_white", "ic_hint_white"},
          Case{ThemeGreen, CorrectMain, GreenCorrectMain, "bg_down_game", "ic_hint", "ic_hint_white"}}) {
        Theme().ChangeThemeManually(c.theme);
        // The theme is read again after a restart, so the expectations below hold just if the
        // choice was saved.
        Restart();
        Theme().Init();
        EXPECT_EQ(Theme().GetThemeColor(CorrectMain), c.onScreens);
        EXPECT_EQ(Theme().GetGameThemeColor(CorrectMain), c.onBoard);
        // A role that already belongs to the green theme is passed through unchanged, whichever
        // theme is set.
        EXPECT_EQ(Theme().GetGameThemeColor(GreenMain), GreenMain);
        EXPECT_EQ(Theme().GetPanelThemeBg(BgType::BgDown).Name(), c.background);
        EXPECT_EQ(Theme().GetIconSprite(IconType::IC_Hint).Name(), c.icon);
        EXPECT_EQ(Theme().GetThreeIconSprite(IconType::IC_Hint).Name(), c.gameIcon);

        // Goes through the whole enumeration, so a new background or icon without a sprite in one
        // of the themes fails here.
        for (const auto& entry : host::EnumEntries<BgType>()) EXPECT_TRUE(Theme().GetThemeBg(BgType(entry.value)));
        for (const auto& entry : host::EnumEntries<IconType>())
            EXPECT_TRUE(Theme().GetIconSprite(IconType(entry.value)));
    }
}

TEST_F(StyleTest, ThemedWidgetsFollowAChangeButColoursSetByCodeStay) {
    host::SceneObject& sheet = Show("WidgetSheet");
    auto& heading = Part<TextCommon>(sheet, "TextHeading");
    auto& caption = Part<TextCommon>(sheet, "TextCaption");
    auto& fixed = Part<TextCommon>(sheet, "BtnOk/TextTitle");
    caption.RefreshColor(WrongMain);
    // None does not take the colour back: the caption must keep WrongMain, and keep it through the
    // change of theme too.
    caption.RefreshColor(None);
    fixed.SetAlpha(0.5f);
    host::SceneObject& hidden = Show("RowButton");
    // Inactive while the theme changes, so it has to catch up when it is switched on again.
    hidden.SetActive(false);

    Theme().ToggleTheme();
    ApplyTheme(sheet);
    hidden.SetActive(true);

    EXPECT_EQ(heading.GetColor(), ColorOf(ItemMainLight));
    EXPECT_EQ(Part<ImgCommon>(sheet, "ImgCardBg").GetSprite().Name(), "bg_popup_dark2");
    EXPECT_EQ(Part<ImgCommon>(hidden, "ImgBtnBg").GetColor(), ColorOf(DarkItemViceLight));
    // Compared with WrongMain itself and not with a dark counterpart: a colour set by code is not
    // mapped again.
    EXPECT_EQ(caption.GetColor(), ColorOf(WrongMain));
    EXPECT_EQ(fixed.GetColor().a, 0.5f);
}

TEST_F(StyleTest, RolesGiveTheirColourAndAlpha) {
    EXPECT_EQ(ColorOf(PrimaryMain), host::Color::Parse("#0079ff"));
    // Some roles carry an alpha of their own, here one half, besides the colour.
    EXPECT_EQ(ColorOf(DarkQuestionVice), host::Color::Parse("#f7e58f")->WithAlpha(0.5f));

    auto& text = host::Scene::Create("Text").Add<TextBase>();
    text.SetColorType(TextBase::TextColor::Red);
    // Other must leave the colour alone, so the red of the line before is still there.
    text.SetColorType(TextBase::TextColor::Other);
    EXPECT_EQ(text.GetColor(), host::Color::Parse("#db1f0e"));
}

TEST_F(StyleTest, MalformedRolesAreRefused) {
    // Covers an empty text, unknown words, a trailing slash and a list of four parts.
    for (const char* text :
         {"", "Blue", "themed", "dark BgMain", "themed BgMain/BgVice", "BgMain/", "None/None/None/None"}) {
        EXPECT_FALSE(ThemedRole::Parse(text)) << text;
    }
}

TEST_F(StyleTest, AKeyedTextFollowsTheLanguageUntilItIsReplaced) {
    TextCommon& keyed = Label({800, 100});
    TextCommon& replaced = Label({800, 100});
    keyed.RefreshLocalizationText(GLanguageKey::common_language);
    replaced.RefreshLocalizationText(GLanguageKey::common_language);
    // Setting a text directly cuts the label off from its key, so the later change of language
    // must not overwrite it.
    replaced.SetText("42");

    StatusUtil::CurLanguage.Set(GLanguage::German);
    // The new texts are loaded before the event goes out; the other way round, labels would
    // refresh themselves from the old language.
    LanguageService::Instance().InitLanguageTemplete();
    host::EventBus::Send<GEvent_Language_Change>();
    EXPECT_EQ(keyed.GetText(), "Sprache");
    EXPECT_EQ(replaced.GetText(), "42");
}

TEST_F(StyleTest, TextShrinksInStepsIsCutBetweenCharactersAndRecovers) {
    TextCommon& label = Label({100, 70});
    label.RefreshFontType(static_cast<int>(FontType::BtnMid));
    label.SetText("Einstellungen");
    // Each step is about four fifths of the one before: 56 * 0.8 = 44.8, drawn as 45, and 45 * 0.8
    // = 36.
    for (const int size : {56, 45, 36}) {
        // The box is 2 wider than the text at this size, so this step fits while the next larger
        // one does not.
        label.Object().SetSize({label.Measure(label.GetText(), size).x + 2, 70});
        EXPECT_EQ(label.DrawnFontSize(), size);
        EXPECT_EQ(label.DrawnText(), "Einstellungen");
    }

    // An e followed by a combining accent: two code points that show as one character. A cut
    // between them would leave a bare e before the dots.
    const std::string accented = "e\u0301";
    std::string tooLong;
    for (int count = 0; count < 60; ++count) tooLong += accented;
    label.SetText(tooLong);
    // The text is far too long even at 36, so the label stops shrinking there and cuts instead.
    // GetText still gives the whole text.
    EXPECT_EQ(label.DrawnFontSize(), 36);
    EXPECT_TRUE(label.DrawnText().ends_with(accented + "...")) << label.DrawnText();
    EXPECT_EQ(label.GetText(), tooLong);

    label.SetText("OK");
    EXPECT_EQ(label.DrawnText(), "OK");
    // The size is worked out anew for each text, so a short one returns to the full 56.
    EXPECT_EQ(label.DrawnFontSize(), 56);

    label.SetBestFitLimits(2, 56);
    label.Object().SetSize({3, 3});
    // The box is too small for any readable size. The steps end at 4, before the lower limit of 2
    // is reached.
    EXPECT_EQ(label.DrawnFontSize(), 4);
}

// With SUMLACE_SHOTS set to a folder, this also saves the sheets there, to be looked at.
TEST_F(StyleTest, TheWidgetSheetsShowEveryTextWholeAndClear) {
    for (const ThemeType theme : {ThemeWhite, ThemeDark}) {
        // Clears away the sheets of the theme before, which would otherwise lie under the new
        // ones.
        Restart();
        Theme().ChangeThemeManually(theme);
        auto& banner = host::Templates::Instantiate<CoinBanner>("coinbanner");
        UIKit::AddOnRoot(banner, UILevel::PopNavigationBar);
        banner.Object().SetAnchoredPosition({-30, -58});
        banner.RefreshCoinCount(false);

        for (const std::string name : {"WidgetSheet", "PopupSheet"}) {
            const host::SceneObject& sheet = Show(name);
            if (auto* star = sheet.GetInChildren<CellStar>()) star->TriggerOn();
            // The switch is set to match the theme in force, so the picture shows it in its true
            // position.
            if (auto* themeSwitch = sheet.FindDescendant("SwitchTheme"))
                themeSwitch->Get<SwitchBase>()->InitData(Theme().IsDark());
            if (name == "PopupSheet") ToastManager::Instance().ShowToast(GLanguageKey::toast_no_ad);
            Advance(0.1);
            for (const TextCommon* text : sheet.GetAllInChildren<TextCommon>()) {
                // Dots at the end mean that the text did not fit even at its smallest size.
                EXPECT_FALSE(text->DrawnText().ends_with("...")) << text->Object().Path();
            }
            // Every text of the sheets is at least 40 high, so 3:1 is the least that reads well.
            const host::Texture shot = host::Renderer(1080, 1920).Capture();
            for (const TextCommon* text : sheet.GetAllInChildren<TextCommon>()) {
                // Empty or hidden texts draw no pixels, so their contrast would be that of the
                // bare background.
                if (text->DrawnText().empty() || !text->Object().IsActiveInHierarchy()) continue;
                EXPECT_GE(ContrastInside(shot, text->Object().ScreenRect()), 3) << text->Object().Path();
            }
            // Without the variable nothing is written. Sheet and theme both go into the file name,
            // which keeps the four pictures apart.
            if (const char* shots = std::getenv("SUMLACE_SHOTS")) {
                host::Renderer(1080, 1920)
                    .SavePng(std::filesystem::path(shots) / (name + host::EnumName(theme) + ".png"));
            }
        }
    }
}

}  // namespace
}  // namespace sumlace
