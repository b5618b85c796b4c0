#pragma once

#include "Host/Base/Color.h"
#include "MainGame/UI/Style/UIConfig.h"

// The sizes, fonts and colours that the board's pieces share.
namespace sumlace::BoardStyle {

/// How the tray under a board of some size is laid out.
struct TrayLayout {
    float tileSide;
    int rows;
    int columns;
    float rowGap;
    float columnGap;
    FontType font;
};

inline constexpr float CellGap = 3;
inline constexpr float TrayHeight = 386;

TrayLayout Tray(int boardSize);
float CellSide(int boardWidth);
FontType CellFont(int boardSize);

/// The role's own colour.
host::Color Plain(ColorType role);
/// The colour that the role has on the board in the current theme.
host::Color Themed(ColorType role);

}  // namespace sumlace::BoardStyle
