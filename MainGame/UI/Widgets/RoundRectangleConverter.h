#pragma once

#include "Host/Graphics/Image.h"

namespace sumlace {

/// Bits of a corner mask.
enum RoundRectanglePosition { LeftUp = 1, RightUp = 2, LeftDown = 4, RightDown = 8 };

/// An image with some corners rounded, by a share of its width or by a number of pixels.
class RoundRectangleConverter : public host::Image {
public:
    int Position() const { return _position; }
    /// Takes effect at the next refresh.
    void SetRoundRectanglePosition(int pos) { _position = pos & (LeftUp | RightUp | LeftDown | RightDown); }
    void RefreshRoundRectangle();

    void Load(host::Attributes& attributes) override;

protected:
    void Awake() override;
    void OnResized() override;

private:
    int _pixel = 0;
    float _radius = 0;
    bool _isRadius = true;
    int _position = RightDown;
};

}  // namespace sumlace
