#pragma once

#include <vector>

#include "Host/Base/Color.h"
#include "Host/Base/Geometry.h"
#include "Host/Scene/Component.h"

namespace host {

/// One glyph as it is drawn, in its text's own space. The colour runs evenly from the top edge to the bottom edge.
struct GlyphQuad {
    Rect rect;  ///< Around the ink. An effect may move it; the glyph keeps its size.
    Color topColor;
    Color bottomColor;
    int glyph = 0;  ///< Which of the text's glyphs it shows.
};

/// Changes, copies or drops the glyphs of the Text on the same object. Later quads draw over earlier ones.
/// Runs each time the text is drawn, so a setter only has to call Frame::Invalidate.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<GlyphQuad>& quads) = 0;
};

}  // namespace host
