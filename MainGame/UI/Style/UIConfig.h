#pragma once

#include <map>
#include <string>

#include "Host/Base/Color.h"
#include "Host/Base/Geometry.h"
#include "Host/Layout/Alignment.h"
#include "MainGame/Data/Theme/ColorType.h"

namespace sumlace {

HOST_ENUM(FontType, TextLarge, TextMid, TextSmall, TextExtraSmall, TitleLarge, TitleMid, TitleSmall, BtnLarge, BtnMid,
          BtnSmall, Grid_11x11, Grid_9x9, Grid_7x7, Grid_5x5, Grid_3x10, Grid_3x8, Grid_2x6, ItemMid, ItemSmall,
          ItemLarge, TextMidBold, TextSmallBold, TitleExtraLarge, Grid_2x7, Grid_13x13, TitleSuperLarge);
HOST_ENUM(FontStyle, SemiBold, Medium);
HOST_ENUM(LineSpace, Large, Medium, Small);
HOST_ENUM(TextShrinkType, None, ShrinkLine);
HOST_ENUM(BtnType, BtnTextMedium, BtnIconGoldTextMedium);
HOST_ENUM(BtnBaseType, BtnText, BtnIcon, BtnIconText, Other);
HOST_ENUM(BtnBgType, BtnBgPrimary, BtnBgWhite, BtnBgVice, BtnBgGray, BtnBgGreen);
using AnchorType = host::Alignment;

namespace FontNameDefine {
inline constexpr char MainFontName[] = "GoogleSans";
}

struct ColorInfo {
    std::string HtmlString;  ///< Six hexadecimal digits, without "#".
    float Alpha = 1;

    host::Color ToColor() const;
};

struct FontInfo {
    int FontSize;
    FontStyle Style;
    std::string FontName = FontNameDefine::MainFontName;

    std::string AssetName() const { return FontName + "_" + host::EnumName(Style); }
};

/// Four distances. What they mean is up to the table that holds them.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
};

struct BtnInfo {
    host::Vec2 VecBtnSize;
    Vec4 VecGroupBoard;  ///< Insets of the content: top, bottom, left, right.
    bool IsShowText;
    TextShrinkType ShrinkType;
    host::Vec2 VecTextSize;
    host::Vec2 VecTextPos;
    AnchorType AnchorText;
    bool IsShowIcon;
    bool IsShowCoin;
};

struct BtnBaseInfo {
    bool IsShowText;
    TextShrinkType ShrinkType;
    host::Vec2 AnchorMinText;
    host::Vec2 AnchorMaxText;
    /// For a text that fills the button its insets: top, bottom, left, right. Otherwise x, y, right inset, height.
    Vec4 VecTextBoard;
    bool IsShowIcon;
    host::Vec2 VecIconPos;
};

/// The style tables: every colour, text style and button layout of the game.
namespace UIConfig {

extern const std::map<ColorType, ColorInfo> DicColorInfo;
extern const std::map<FontType, FontInfo> DicTextInfo;
extern const std::map<LineSpace, float> DicLineSpace;
extern const std::map<BtnType, BtnInfo> DicBtnInfo;
extern const std::map<BtnBaseType, BtnBaseInfo> DicBtnBaseInfo;
extern const std::map<BtnBgType, std::string> DicBtnBg;

/// The role's colour as it stands, not mapped by the theme. None has no colour and throws.
host::Color ColorOf(ColorType role);

}  // namespace UIConfig
}  // namespace sumlace
