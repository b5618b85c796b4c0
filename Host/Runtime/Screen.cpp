/*
 * Converts between screen and world positions, using the screen size in the app's options.
 */
#include "Host/Runtime/Screen.h"

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/AppState.h"

namespace host::Screen {

Vec2 Size() {
    return AppStatic<AppState>().options.screenSize;
}

Rect SafeArea() {
    return {{0, 0}, Size()};  // a desktop window has no notch
}

// On a 1080 by 1920 screen, (570, 960) becomes (1, 0).
Vec2 ToWorld(Vec2 screenPoint) {
    return (screenPoint - Size() / 2) / PixelsPerWorldUnit;
}

Vec2 FromWorld(Vec2 worldPoint) {
    return worldPoint * PixelsPerWorldUnit + Size() / 2;
}

}  // namespace host::Screen
