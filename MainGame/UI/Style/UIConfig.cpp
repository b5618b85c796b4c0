/*
 * Holds the style tables that widgets look up by enum value, and turns a colour entry into a
 * drawable colour. The tables are constant maps, so a new style is a new row here beside its enum
 * value. They are filled during static initialization, so the initializer of a global in another
 * source file must not read them.
 */
#include "MainGame/UI/Style/UIConfig.h"

#include "MainGame/Core/Util/Util.h"

namespace sumlace {

// The digits give the colour and Alpha the opacity, so a row's transparency belongs in its second
// value and not in extra digits.
host::Color ColorInfo::ToColor() const {
    return Util::ColorHtmlString(HtmlString, Alpha);
}

namespace UIConfig {

// A row without a second value is opaque: PrimaryMain has alpha 1, QuestionVice 0.4.
// ColorType::None has no row on purpose, as it stands for "leave the colour alone"; code that may
// meet it has to test for it or use find.
const std::map<ColorType, ColorInfo> DicColorInfo = {
    {ColorType::PrimaryMain, {"0079ff"}},
    {ColorType::PrimaryVice, {"1f5a9c"}},
    {ColorType::QuestionMain, {"e7d36f"}},
    {ColorType::QuestionVice, {"f2e8b4", 0.4f}},
    {ColorType::WrongMain, {"e14a4c"}},
    {ColorType::WrongVice, {"aa2520"}},
    {ColorType::CorrectMain, {"8fcabc"}},
    {ColorType::CorrectVice, {"1d7f38"}},
    {ColorType::BgMain, {"f5f5f7"}},
    {ColorType::BgVice, {"ffffff"}},
    {ColorType::ItemMainLight, {"ffffff"}},
    {ColorType::ItemMainDark, {"333333"}},
    {ColorType::ItemViceDark, {"757a80"}},
    {ColorType::Placeholder, {"bcc3cc"}},
    {ColorType::ItemMidDark, {"abadb3"}},
    {ColorType::ItemViceLight, {"e9eaf0"}},
    {ColorType::DataReduce, {"88ea3f"}},
    {ColorType::DataIncrease, {"ffd900"}},
    {ColorType::ItemMidLight, {"ffffff", 0.9f}},
    {ColorType::ShadowMain, {"000000", 0.2f}},
    {ColorType::Finished, {"d3f0e1"}},
    {ColorType::DarkQuestionVice, {"f7e58f", 0.5f}},
    {ColorType::DarkQuestionMain, {"f1cc1e"}},
    {ColorType::DarkCorrectMain, {"80e991"}},
    {ColorType::DarkBgMain, {"384876"}},
    {ColorType::DarkItemViceDark, {"d6eaf5"}},
    {ColorType::DarkItemViceLight, {"1c2341"}},
    {ColorType::DarkPlaceHolder, {"94aae9"}},
    {ColorType::GreenMain, {"fbe28b"}},
    {ColorType::GreenCorrectMain, {"a1eb75"}},
    {ColorType::GreenBgMain, {"228f5b"}},
    {ColorType::GreenItemViceDark, {"d0f5b7"}},
    {ColorType::GreenItemViceLight, {"28623f"}},
    {ColorType::HighLight, {"F28815"}},
};

// Each row is a size and a weight. The font name is left to its default, so TextLarge is size 64
// with the asset name "GoogleSans_Medium".
const std::map<FontType, FontInfo> DicTextInfo = {
    {FontType::TextLarge, {64, FontStyle::Medium}},
    {FontType::TextMid, {56, FontStyle::Medium}},
    {FontType::TextSmall, {48, FontStyle::Medium}},
    {FontType::TextExtraSmall, {40, FontStyle::Medium}},
    {FontType::TitleLarge, {96, FontStyle::SemiBold}},
    {FontType::TitleMid, {72, FontStyle::SemiBold}},
    {FontType::TitleSmall, {64, FontStyle::SemiBold}},
    {FontType::BtnLarge, {72, FontStyle::SemiBold}},
    {FontType::BtnMid, {56, FontStyle::Medium}},
    {FontType::BtnSmall, {48, FontStyle::Medium}},
    {FontType::Grid_11x11, {62, FontStyle::SemiBold}},
    {FontType::Grid_9x9, {72, FontStyle::SemiBold}},
    {FontType::Grid_7x7, {88, FontStyle::SemiBold}},
    {FontType::Grid_5x5, {102, FontStyle::SemiBold}},
    {FontType::Grid_3x10, {64, FontStyle::SemiBold}},
    {FontType::Grid_3x8, {72, FontStyle::SemiBold}},
    {FontType::Grid_2x6, {104, FontStyle::SemiBold}},
    {FontType::ItemMid, {40, FontStyle::SemiBold}},
    {FontType::ItemSmall, {32, FontStyle::SemiBold}},
    {FontType::ItemLarge, {48, FontStyle::SemiBold}},
    {FontType::TextMidBold, {56, FontStyle::SemiBold}},
    {FontType::TextSmallBold, {48, FontStyle::SemiBold}},
    {FontType::TitleExtraLarge, {120, FontStyle::SemiBold}},
    {FontType::Grid_2x7, {88, FontStyle::SemiBold}},
    {FontType::Grid_13x13, {56, FontStyle::SemiBold}},
    {FontType::TitleSuperLarge, {144, FontStyle::SemiBold}},
};

const std::map<LineSpace, float> DicLineSpace = {
    {LineSpace::Large, 1.0f},
    {LineSpace::Medium, 0.8f},
    {LineSpace::Small, 0.6f},
};

// The text size has to agree with the insets. For BtnTextMedium the width is 792 - 34 - 34 = 724
// and the height 228 - 28 - 56 = 144, so the text fills the content area. The icon variant keeps
// the height but narrows the text to 240.
const std::map<BtnType, BtnInfo> DicBtnInfo = {
    {BtnType::BtnTextMedium,
     {{792, 228},
      {28, 56, 34, 34},
      true,
      TextShrinkType::ShrinkLine,
      {724, 144},
      {0, 0},
      AnchorType::MiddleCenter,
      false,
      false}},
    {BtnType::BtnIconGoldTextMedium,
     {{792, 228},
      {28, 56, 34, 34},
      true,
      TextShrinkType::ShrinkLine,
      {240, 144},
      {122, 14},
      AnchorType::MiddleLeft,
      true,
      true}},
};

// The anchors decide how the four distances are read. BtnText spans 0,0 to 1,1, so they are
// insets: 11 top, 39 bottom, 50 at each side. BtnIconText is anchored along the bottom edge, so
// they are x 0, y 24, right inset 0 and height 90. BtnBaseType::Other has no row.
const std::map<BtnBaseType, BtnBaseInfo> DicBtnBaseInfo = {
    {BtnBaseType::BtnText, {true, TextShrinkType::ShrinkLine, {0, 0}, {1, 1}, {11, 39, 50, 50}, false, {0, 0}}},
    {BtnBaseType::BtnIcon, {false, TextShrinkType::None, {0, 0}, {0, 0}, {0, 0, 0, 0}, true, {0, -18}}},
    {BtnBaseType::BtnIconText, {true, TextShrinkType::ShrinkLine, {0, 0}, {1, 0}, {0, 24, 0, 90}, true, {0, -18}}},
};

const std::map<BtnBgType, std::string> DicBtnBg = {
    {BtnBgType::BtnBgPrimary, "btn_main"}, {BtnBgType::BtnBgWhite, "btn_white"}, {BtnBgType::BtnBgVice, "btn_vice"},
    {BtnBgType::BtnBgGray, "btn_grey"},    {BtnBgType::BtnBgGreen, "btn_green"},
};

// A role without a row throws std::out_of_range here, whereas ThemedGraphic::RefreshColor ignores
// it.
host::Color ColorOf(ColorType role) {
    return DicColorInfo.at(role).ToColor();
}

}  // namespace UIConfig
}  // namespace sumlace
