#pragma once

#include <pango/pangocairo.h>

#include "Host/Base/Owned.h"

namespace host {

struct FontFace {
    Owned<PangoFont, g_object_unref> font;
    Owned<cairo_font_face_t, cairo_font_face_destroy> outlines;
    float size = 0;  ///< In Pango units.
};

}  // namespace host
