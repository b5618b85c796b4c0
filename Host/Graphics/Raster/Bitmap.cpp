/*
 * Both formats keep their pixels in one array of 32-bit words, so a mask row is padded to whole
 * words and read as bytes. At turns either format into the same premultiplied value, and ColorAt
 * and PlainColor build on it. Compact swaps a colour picture's storage for a mask's in place.
 */
#include "Host/Graphics/Raster/Bitmap.h"

namespace host {
namespace {

bool LookAlike(uint32_t a, uint32_t b) {
    for (int shift = 0; a != b && shift < 32; shift += 8) {
        if (std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > 1) return false;
    }
    return true;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Format format)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _format(format),
      _stride(format == Format::Mask ? (_width + 3) / 4 * 4 : _width * 4),
      _words(static_cast<size_t>(_stride / 4) * _height) {}

uint32_t Bitmap::At(int x, int y) const {
    const uint32_t* row = Data() + static_cast<size_t>(y) * (_stride / 4);
    // A mask byte of 0x80 becomes 0x80808080, which is premultiplied white at that alpha.
    return IsMask() ? reinterpret_cast<const uint8_t*>(row)[x] * 0x01010101u : row[x];
}

// Undoes the premultiplication: 0x80400000 gives red 64 / 128 = 0.5. Alpha 0 returns early, as it
// can't be divided by.
Color Bitmap::ColorAt(int x, int y) const {
    const uint32_t pixel = At(x, y);
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
    const float alpha = channel(24);
    if (alpha == 0) return {0, 0, 0, 0};
    return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

std::optional<Color> Bitmap::PlainColor(const PixelRect& area) const {
    const int middleX = area.x + area.width / 2;
    const int middleY = area.y + area.height / 2;
    // This pixel is read before any check, so the area must not be empty and must lie inside the
    // bitmap.
    const uint32_t middle = At(middleX, middleY);
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            // Comparing with the middle, not with a neighbour, keeps a slow gradient from passing
            // as plain.
            if (!LookAlike(At(x, y), middle)) return std::nullopt;
        }
    }
    return ColorAt(middleX, middleY);
}

void Bitmap::Compact() {
    if (IsMask()) return;
    const uint32_t* pixel = Data();
    for (const uint32_t* end = pixel + _words.size(); pixel != end; ++pixel) {
        // In premultiplied white, all four bytes equal the alpha. Clear pixels pass too.
        if (*pixel != (*pixel >> 24) * 0x01010101u) return;
    }
    Bitmap mask(_width, _height, Format::Mask);
    pixel = Data();
    for (int y = 0; y < _height; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(mask.Data()) + static_cast<size_t>(y) * mask._stride;
        // Colour rows have no padding, so the pointer simply runs on from row to row.
        for (int x = 0; x < _width; ++x) row[x] = static_cast<uint8_t>(*pixel++);
    }
    _format = Format::Mask;
    _stride = mask._stride;
    _words = std::move(mask._words);
}

}  // namespace host
