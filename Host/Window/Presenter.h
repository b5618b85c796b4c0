#pragma once

#include <memory>
#include <span>

#include "Host/Graphics/Raster/Stamp.h"

struct SDL_Window;

namespace host {

/// Brings a frame's stamps to a window, which must outlive it.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// The window's size in real pixels.
    virtual PixelRect Bounds() = 0;
    virtual void Present(std::span<const Stamp> stamps) = 0;
    /// The window has lost its content.
    virtual void Forget() = 0;
    virtual void SetVerticalSync(bool /*synced*/) {}
};

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window);

/// A cheap first test, which spares loading a graphics driver on a machine that has no use for one.
bool MayHaveGpu();
/// Null when there is no OpenGL. One that is emulated on the CPU is far slower than drawing in software.
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window, bool acceptEmulation);

}  // namespace host
