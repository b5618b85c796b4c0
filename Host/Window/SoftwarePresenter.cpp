/*
 * Draws stamps into a frame buffer in memory, copies the changed rectangles to SDL's window
 * surface and has SDL show those same rectangles. The buffer lives on between calls, so a frame
 * costs only what changed; Forget makes the next Present copy the whole window.
 */
#include <SDL.h>

#include "Host/Graphics/Raster/FrameBuffer.h"
#include "Host/Window/Presenter.h"

namespace host {
namespace {

class SoftwarePresenter : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : _window(window) {}

    PixelRect Bounds() override {
        const SDL_Surface* surface = SDL_GetWindowSurface(_window);
        if (!surface) throw std::runtime_error(std::string("can't draw in the window: ") + SDL_GetError());
        return {0, 0, surface->w, surface->h};
    }

    void Present(std::span<const Stamp> stamps) override {
        const PixelRect bounds = Bounds();
        // CopyToWindow uses the same coordinates on both sides, so the buffer must match the
        // window's size.
        if (!_frame || _frame->Pixels().Bounds() != bounds) _frame.emplace(bounds.width, bounds.height);
        std::vector<PixelRect> changed = _frame->Show(stamps);
        if (_forgotten) changed = {bounds};
        _forgotten = false;

        std::vector<SDL_Rect> rects;
        for (const PixelRect& area : changed) {
            CopyToWindow(area);
            rects.push_back({area.x, area.y, area.width, area.height});
        }
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(_window, rects.data(), static_cast<int>(rects.size()));
    }

    void Forget() override { _forgotten = true; }

private:
    void CopyToWindow(const PixelRect& area) {
        const Bitmap& pixels = _frame->Pixels();
        const SDL_Surface* surface = SDL_GetWindowSurface(_window);
        // The source counts in pixels, the target in bytes: in a window 800 wide with 4-byte
        // pixels and a pitch of 3200, area (10, 2) starts at pixel 1610 and byte 6440.
        const uint32_t* from = pixels.Data() + ptrdiff_t{area.y} * pixels.Width() + area.x;
        char* to = static_cast<char*>(surface->pixels) + ptrdiff_t{area.y} * surface->pitch +
                   ptrdiff_t{area.x} * surface->format->BytesPerPixel;
        SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGB888, from, pixels.Stride(),
                          surface->format->format, to, surface->pitch);
    }

    SDL_Window* _window;
    std::optional<FrameBuffer> _frame;
    // Starts true so that the first Present fills the whole window.
    bool _forgotten = true;
};

}  // namespace

// SDL's video system must be running, or there is no driver name to compare.
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
    // Left to itself, SDL shows the window's pixels through OpenGL, even an emulated one. X11 needs no such help.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace host
