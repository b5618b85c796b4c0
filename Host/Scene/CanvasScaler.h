#pragma once

#include "Host/Base/Geometry.h"
#include "Host/Scene/Component.h"

namespace host {

/// Sizes and scales a root object so that it covers the screen and its children can use reference units.
class CanvasScaler : public Component {
public:
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    /// 0 matches the reference width, 1 the reference height.
    float Match() const { return _match; }
    void SetReference(Vec2 resolution, float match);

    void Load(Attributes& attributes) override;

protected:
    void Awake() override;

private:
    Vec2 _referenceResolution{1080, 1920};
    float _match = 0;
};

}  // namespace host
