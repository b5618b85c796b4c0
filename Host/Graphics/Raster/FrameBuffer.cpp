/*
 * Show compares each tile's hash of the stamps in it with the hash of what it displays, and
 * redraws only where they differ. Survey computes the wanted hashes, ChangedAreas gathers the
 * differing tiles, and the compositor is restricted to those before any stamp is drawn. Once
 * drawing is done, the wanted hashes become the shown ones.
 */
#include "Host/Graphics/Raster/FrameBuffer.h"

#include "Host/Graphics/Raster/Hash.h"

namespace host {
namespace {

constexpr int TileSide = 48;

}  // namespace

// Partial tiles at the right and bottom count as tiles: a width of 100 gives 3 columns, the last 4
// pixels wide.
FrameBuffer::FrameBuffer(int width, int height)
    : _pixels(width, height),
      _compositor(_pixels),
      _columns((_pixels.Width() + TileSide - 1) / TileSide),
      _rows((_pixels.Height() + TileSide - 1) / TileSide),
      _tiles(static_cast<size_t>(_columns) * _rows) {}

PixelRect FrameBuffer::TileArea(int column, int row) const {
    return PixelRect{column * TileSide, row * TileSide, TileSide, TileSide}.Intersection(_pixels.Bounds());
}

template <class Visit>
void FrameBuffer::ForTilesIn(const PixelRect& area, const Visit& visit) {
    // Clipping first keeps the coordinates from being negative, so the divisions below find valid
    // tiles. From 50 to 100, columns 1 and 2 are visited.
    const PixelRect inside = area.Intersection(_pixels.Bounds());
    if (inside.IsEmpty()) return;
    for (int row = inside.y / TileSide; row * TileSide < inside.Bottom(); ++row) {
        for (int column = inside.x / TileSide; column * TileSide < inside.Right(); ++column) {
            visit(_tiles[row * _columns + column], column, row);
        }
    }
}

std::vector<PixelRect> FrameBuffer::Show(std::span<const Stamp> stamps) {
    Survey(stamps);
    std::vector<PixelRect> changed = ChangedAreas();
    if (changed.empty()) return changed;

    // A stamp may reach into unchanged tiles, where blending it a second time would alter the
    // picture. The clip prevents that.
    _compositor.Restrict(changed);
    for (size_t index = 0; index < stamps.size(); ++index) {
        bool needed = false;
        ForTilesIn(stamps[index].Visible(), [&](const Tile& tile, int, int) {
            // Below firstStamp, a stamp is hidden in this tile by an opaque one. It is still drawn
            // if another changed tile needs it.
            needed = needed || (tile.shown != tile.wanted && index >= tile.firstStamp);
        });
        if (needed) _compositor.Draw(stamps[index]);
    }
    for (Tile& tile : _tiles) tile.shown = tile.wanted;
    return changed;
}

void FrameBuffer::Survey(std::span<const Stamp> stamps) {
    for (size_t index = 0; index < stamps.size(); ++index) {
        const PixelRect visible = stamps[index].Visible();
        const uint64_t fingerprint = stamps[index].Fingerprint();
        const bool opaque = stamps[index].IsOpaque();
        ForTilesIn(visible, [&](Tile& tile, int column, int row) {
            const PixelRect whole = TileArea(column, row);
            const PixelRect part = visible.Intersection(whole);
            // An opaque stamp over the whole tile hides all before it, so the hash starts afresh.
            // Nothing else resets it between frames, so every tile needs such a stamp in each
            // frame.
            if (opaque && part == whole) {
                tile.wanted = 0;
                tile.firstStamp = index;
            }
            // The earlier hash goes in too, so the order of the stamps counts.
            tile.wanted = Hash::Of(tile.wanted, fingerprint, part.Position(), part.Size());
        });
    }
}

std::vector<PixelRect> FrameBuffer::ChangedAreas() const {
    std::vector<PixelRect> areas;
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const Tile& tile = _tiles[row * _columns + column];
            if (tile.shown == tile.wanted) continue;
            const PixelRect area = TileArea(column, row);
            // Neighbours in a row merge: changed columns 2 and 3 become one area from x = 96, 96
            // wide.
            if (!areas.empty() && areas.back().y == area.y && areas.back().Right() == area.x) {
                areas.back().width += area.width;
            } else {
                areas.push_back(area);
            }
        }
    }
    return areas;
}

}  // namespace host
