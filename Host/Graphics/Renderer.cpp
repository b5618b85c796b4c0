/*
 * Pairs a painter with a frame buffer of fixed size: each Draw paints the scene at the buffer's
 * size and shows the result in it.
 */
#include "Host/Graphics/Renderer.h"

#include "Host/Base/Files.h"
#include "Host/Graphics/Painter.h"
#include "Host/Graphics/Raster/FrameBuffer.h"
#include "Host/Layout/Layout.h"

namespace host {

struct Renderer::Parts {
    Parts(int width, int height) : frame(width, height) {}

    Painter painter;
    FrameBuffer frame;
};

Renderer::Renderer(int width, int height) : _parts(std::make_unique<Parts>(width, height)) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    const Bitmap& pixels = _parts->frame.Pixels();
    _parts->frame.Show(_parts->painter.PaintScene(pixels.Width(), pixels.Height()));
}

Texture Renderer::Capture() {
    // Pending layout has to be settled first, or the picture would show old positions.
    Layout::Flush();
    Draw();
    // One more pass, and no more than one, when the painter has not settled after the first.
    if (!_parts->painter.IsSettled()) Draw();
    return Texture(_parts->frame.Pixels());
}

void Renderer::SavePng(const std::filesystem::path& file) {
    WriteFileAtomically(std::filesystem::absolute(file), Capture().EncodePng());
}

}  // namespace host
