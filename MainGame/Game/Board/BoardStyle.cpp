#include "MainGame/Game/Board/BoardStyle.h"

#include "MainGame/Data/Theme/ThemeService.h"
#include "MainGame/UI/Panel/UIKit.h"

namespace sumlace::BoardStyle {

TrayLayout Tray(int boardSize) {
    if (boardSize <= 7) return {148, 2, 6, 26, 18, FontType::Grid_2x6};
    if (boardSize <= 9) return {128, 2, 7, 26, 16, FontType::Grid_2x7};
    if (boardSize <= 11) return {110, 3, 8, 20, 16, FontType::Grid_3x8};
    return {90, 3, 10, 24, 14, FontType::Grid_3x10};
}

// As if the row had a cell more at each end, so that small boards get wide margins and large ones use the screen.
float CellSide(int boardWidth) {
    const auto width = static_cast<float>(boardWidth);
    return (UIKit::Root().GetResolution().x + 72 - CellGap * width) / (width + 2);
}

FontType CellFont(int boardSize) {
    switch (boardSize) {
        case 7: return FontType::Grid_7x7;
        case 9: return FontType::Grid_9x9;
        case 11: return FontType::Grid_11x11;
        case 13: return FontType::Grid_13x13;
        default: return FontType::Grid_5x5;
    }
}

host::Color Plain(ColorType role) {
    return UIConfig::ColorOf(role);
}

host::Color Themed(ColorType role) {
    return Plain(ThemeService::Instance().GetGameThemeColor(role));
}

}  // namespace sumlace::BoardStyle
