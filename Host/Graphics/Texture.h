#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Host/Base/Color.h"
#include "Host/Base/Geometry.h"

namespace host {

class Bitmap;

/// Pixels that never change, shared by all copies. Empty by default. Any thread may make and use one.
class Texture {
public:
    static constexpr int MaxSide = 16384;
    static constexpr int MaxPixels = 32 << 20;

    Texture() = default;
    explicit Texture(Bitmap pixels);

    /// Empty unless the bytes are a whole PNG or JPEG picture within the limits.
    static Texture Decode(std::string_view bytes);
    /// Draws an SVG document, stretched to that size. Throws std::runtime_error for a broken one.
    static Texture FromSvg(std::string_view svg, int width, int height);
    static Texture FromSvgFile(const std::filesystem::path& file, int width, int height);

    explicit operator bool() const { return _pixels != nullptr; }
    /// Whether both are copies of the same texture.
    bool operator==(const Texture&) const = default;

    int Width() const;
    int Height() const;
    Vec2 Size() const;
    /// Counted from the upper left; clear outside the picture.
    Color Pixel(int x, int y) const;
    Texture Resized(int width, int height) const;

    /// An empty texture gives no bytes.
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 85) const;

    const std::shared_ptr<const Bitmap>& Pixels() const { return _pixels; }

private:
    std::shared_ptr<const Bitmap> _pixels;
};

}  // namespace host
