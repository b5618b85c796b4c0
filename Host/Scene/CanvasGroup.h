#pragma once

#include "Host/Scene/Component.h"

namespace host {

/// Fades its object and all below it, and can let the pointer pass through them.
class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(DrawRole::Group) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Load(Attributes& attributes) override;

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
};

}  // namespace host
