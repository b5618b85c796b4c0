/*
 * Gives drawing tests a white background, a way to put graphics on it and a way to read single
 * pixels back. Graphics become children of one root, and positions count from its middle with y
 * upwards. A picture is taken by a new renderer, so it owes nothing to earlier ones.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "Host/Graphics/Image.h"
#include "Host/Graphics/Raster/Bitmap.h"
#include "Host/Graphics/Renderer.h"
#include "Host/Scene/Scene.h"
#include "Tests/Support/HostTest.h"

namespace host {

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};

// The largest difference in any one channel, alpha included.
inline float Difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// A white screen, drawn at a quarter of its size.
class DrawingTest : public HostTest {
protected:
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    DrawingTest() {
        root->FillParent();
        root->Add<Image>();
    }

    // A later graphic lies over the earlier ones; hide those that should no longer show.
    template <class T>
    T& Make(Vec2 size, Color color, Vec2 position = {}) {
        SceneObject& object = Scene::Create("Graphic", root);
        object.SetSize(size);
        object.SetAnchoredPosition(position);
        T& graphic = object.Add<T>();
        graphic.SetColor(color);
        return graphic;
    }

    static Texture Shot() { return Renderer(Width, Height).Capture(); }

    /// The point is in screen pixels from the middle of the screen.
    static Color At(const Texture& shot, Vec2 point) {
        // The picture counts rows from the top, so y is turned over: {200, 100} is read at column
        // 135 + 50 = 185 and row 240 - 25 = 215.
        return shot.Pixel(static_cast<int>(Width / 2.0f + point.x / 4), static_cast<int>(Height / 2.0f - point.y / 4));
    }

    // Made before any constructor body runs, so fields of derived fixtures may already use it as a
    // parent.
    Handle<SceneObject> root = Scene::Create("Root");
};

}  // namespace host
