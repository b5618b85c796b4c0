#pragma once

#include "Host/Graphics/Raster/Compositor.h"

namespace host {

/// The picture of the last frame. It is divided into tiles, and a tile is drawn again only when the stamps that show
/// in it differ from last time, starting at the last one that covers it.
class FrameBuffer {
public:
    FrameBuffer(int width, int height);

    /// The first stamp must cover everything. Returns the areas that changed.
    std::vector<PixelRect> Show(std::span<const Stamp> stamps);
    const Bitmap& Pixels() const { return _pixels; }

private:
    struct Tile {
        uint64_t shown = 0;
        uint64_t wanted = 0;
        size_t firstStamp = 0;
    };

    template <class Visit>
    void ForTilesIn(const PixelRect& area, const Visit& visit);
    PixelRect TileArea(int column, int row) const;
    void Survey(std::span<const Stamp> stamps);
    std::vector<PixelRect> ChangedAreas() const;

    Bitmap _pixels;
    Compositor _compositor;
    int _columns;
    int _rows;
    std::vector<Tile> _tiles;
};

}  // namespace host
