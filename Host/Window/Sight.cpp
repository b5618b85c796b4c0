/*
 * Fetches the window's X11 handle and the needed state atoms once, at construction, then answers
 * each query by asking the X server for the window's map state first and its window manager's
 * state list second. Without an X11 window, _x stays null and the answer is that the window is in
 * sight.
 */
#include "Host/Window/Sight.h"

#include <span>

#include <SDL.h>
#include <SDL_syswm.h>

namespace host {

struct Sight::X {
    Display* display;
    ::Window window;
    Atom state;
    Atom shaded;
    Atom hidden;
};

Sight::Sight(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fills the struct only when told which version of it the caller was built with.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
    _x = std::make_unique<X>(display, info.info.x11.window, atom("_NET_WM_STATE"), atom("_NET_WM_STATE_SHADED"),
                             atom("_NET_WM_STATE_HIDDEN"));
}

Sight::~Sight() = default;

bool Sight::IsOutOfSight() const {
    if (!_x) return false;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(_x->display, _x->window, &attributes) && attributes.map_state != IsViewable) return true;

    // A window manager lists a few states at most; more than this many would be no list that it wrote.
    constexpr long MostStates = 32;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(_x->display, _x->window, _x->state, 0, MostStates, False, XA_ATOM, &type, &format, &count,
                           &rest, &data) != Success ||
        !data) {
        return false;
    }
    bool away = false;
    // Xlib delivers 32-bit items as an array of longs, 8 bytes apart on 64-bit Linux, so they can
    // be read as Atoms.
    if (type == XA_ATOM && format == 32) {
        for (const Atom atom : std::span(reinterpret_cast<const Atom*>(data), count)) {
            away = away || atom == _x->shaded || atom == _x->hidden;
        }
    }
    XFree(data);
    return away;
}

}  // namespace host
