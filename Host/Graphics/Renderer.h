#pragma once

#include <filesystem>
#include <memory>

#include "Host/Graphics/Texture.h"

namespace host {

/// Draws the scene without a window, exactly as a window without a GPU does. The screen is fitted into the middle.
class Renderer {
public:
    Renderer(int width, int height);
    ~Renderer();

    /// One frame of a running game: only what changed since the last one is drawn again.
    void Draw();
    /// The scene as it is now, with everything as sharp as it is at rest.
    Texture Capture();
    /// Throws std::system_error.
    void SavePng(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace host
