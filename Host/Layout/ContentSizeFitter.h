#pragma once

#include "Host/Layout/Axes.h"
#include "Host/Layout/LayoutController.h"

namespace host {

/// Gives its object the preferred size of the text or group on it. The object grows away from its pivot.
class ContentSizeFitter : public LayoutController {
public:
    Axes Fit() const { return _fit; }
    void SetFit(Axes axes) { Change(_fit, axes); }

    void Arrange(Axis axis) override;
    void Load(Attributes& attributes) override;

private:
    Axes _fit = Axes::Height;
};

}  // namespace host
