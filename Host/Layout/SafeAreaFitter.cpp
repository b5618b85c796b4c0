#include "Host/Layout/SafeAreaFitter.h"

#include "Host/Runtime/Screen.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(SafeAreaFitter);

void SafeAreaFitter::OnEnable() {
    const Vec2 screen = Screen::Size();
    const auto shareOf = [screen](Vec2 point) { return Vec2{point.x / screen.x, point.y / screen.y}; };
    Object().FillParent();
    Object().SetAnchors(shareOf(Screen::SafeArea().min), shareOf(Screen::SafeArea().max));
}

}  // namespace host
