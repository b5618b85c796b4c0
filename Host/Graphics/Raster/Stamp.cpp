#include "Host/Graphics/Raster/Stamp.h"

#include "Host/Graphics/Raster/Hash.h"

namespace host {

Stamp Stamp::Aligned(BitmapPtr bitmap, PixelRect source, PixelRect area, Color color) {
    return {.bitmap = std::move(bitmap), .source = source, .area = area, .clip = area, .color = color};
}

Stamp Stamp::Free(BitmapPtr bitmap, const Affine& toTarget, Color color) {
    const PixelRect source = bitmap->Bounds();
    const Vec2 blur{0.5f, 0.5f};
    const PixelRect area = PixelRect::Around(toTarget.Bounds({-blur, source.Size() + blur}));
    Stamp stamp = Aligned(std::move(bitmap), source, area, color);
    stamp.transform = toTarget;
    return stamp;
}

uint64_t Stamp::Fingerprint() const {
    // A solid looks the same wherever it reaches, so only the places where its edges moved need drawing again.
    if (!bitmap) return Hash::Of(color);
    uint64_t hash = Hash::Of(bitmap->id, source.Position(), source.Size(), area.Position(), area.Size(), color);
    if (transform) hash = Hash::Of(hash, transform->xAxis, transform->yAxis, transform->origin);
    return bottomColor ? Hash::Of(hash, *bottomColor) : hash;
}

}  // namespace host
