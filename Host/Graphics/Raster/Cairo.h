#pragma once

#include <cairo.h>

#include "Host/Base/Owned.h"
#include "Host/Graphics/Raster/Bitmap.h"

namespace host {

/// Shares the bitmap's pixels. Draw on it only when the bitmap may change.
inline Owned<cairo_surface_t, cairo_surface_destroy> CairoSurface(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.Data()));
    return Owned<cairo_surface_t, cairo_surface_destroy>(
        cairo_image_surface_create_for_data(bytes, bitmap.IsMask() ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32,
                                            bitmap.Width(), bitmap.Height(), bitmap.Stride()));
}

/// Draws on the bitmap.
inline Owned<cairo_t, cairo_destroy> CairoPen(Bitmap& bitmap) {
    return Owned<cairo_t, cairo_destroy>(cairo_create(CairoSurface(bitmap).get()));
}

}  // namespace host
