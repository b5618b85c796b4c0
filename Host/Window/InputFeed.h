#pragma once

#include <SDL.h>

#include "Host/Graphics/Raster/PixelRect.h"

namespace host {

/// Hands a window's mouse, touch, keyboard and clipboard to Input, for as long as it lives.
class InputFeed {
public:
    InputFeed();
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;
    ~InputFeed();

    /// Whether the event is worth a frame.
    static bool Wants(const SDL_Event& event);
    /// Where the screen is, in the units of the window's events.
    void SetViewport(const Rect& viewport) { _viewport = viewport; }
    void Deliver(const SDL_Event& event) const;

private:
    Vec2 ToScreen(int x, int y) const;
    void ShowCaretAt(const Rect& screenRect) const;

    Rect _viewport{{0, 0}, {1, 1}};
};

}  // namespace host
