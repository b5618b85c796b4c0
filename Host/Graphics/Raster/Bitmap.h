#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Host/Base/Color.h"
#include "Host/Graphics/Raster/PixelRect.h"

namespace host {

/// Rows of pixels from the top down, clear at first.
class Bitmap {
public:
    enum class Format {
        Color,  ///< 0xAARRGGBB, premultiplied.
        Mask,   ///< One byte of alpha; the colour is white.
    };

    Bitmap(int width, int height, Format format = Format::Color);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelRect Bounds() const { return {0, 0, _width, _height}; }
    bool IsMask() const { return _format == Format::Mask; }
    /// Bytes from one row to the next.
    int Stride() const { return _stride; }
    size_t ByteCount() const { return _words.size() * sizeof(uint32_t); }
    uint32_t* Data() { return _words.data(); }
    const uint32_t* Data() const { return _words.data(); }

    /// As 0xAARRGGBB, premultiplied, in either format.
    uint32_t At(int x, int y) const;
    Color ColorAt(int x, int y) const;
    /// The colour of an area that has, to the eye, only one.
    std::optional<Color> PlainColor(const PixelRect& area) const;
    /// Turns a picture that is all white into a mask, which is smaller and quicker to tint.
    void Compact();

    /// Bitmaps with the same id have the same pixels.
    uint64_t id = 0;
    /// Where the upper left corner lies from the point that the bitmap is drawn at.
    int offsetX = 0;
    int offsetY = 0;

private:
    int _width;
    int _height;
    Format _format;
    int _stride;
    std::vector<uint32_t> _words;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace host
