#pragma once

#include <memory>
#include <span>

#include "Host/Base/Geometry.h"
#include "Host/Graphics/Texture.h"
#include "Tools/harness/ChildProcess.h"

namespace sumlace::harness {

/// An X server of our own (Xvfb), of the size on which the game's window becomes 540 x 960. Its pixels can be read at
/// any moment, and its mouse is moved by xdotool. All points are on the game's logical screen.
class VirtualDisplay {
public:
    static constexpr int WindowWidth = 540;
    static constexpr int WindowHeight = 960;

    VirtualDisplay();
    ~VirtualDisplay();

    /// The value for DISPLAY.
    const std::string& Name() const { return _name; }

    /// True until a window has drawn something.
    bool IsBlank() const;
    /// Whether the window looks like the picture around that point.
    bool Shows(const host::Texture& picture, host::Vec2 point) const;

    /// A drag, or a tap if both points are the same. The gesture is over when the returned process is.
    std::unique_ptr<ChildProcess> StartGesture(host::Vec2 from, host::Vec2 to) const;

private:
    void MapPixels();
    host::Color WindowPixel(int x, int y) const;

    host::TemporaryFolder _folder;
    ChildProcess _server;
    std::string _name;
    std::span<unsigned char> _mapping;
    const volatile unsigned char* _pixels = nullptr;
};

}  // namespace sumlace::harness
