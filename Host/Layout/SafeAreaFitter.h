#pragma once

#include "Host/Scene/Component.h"

namespace host {

/// Stretches its object, whose parent covers the screen, over the part that no notch or system bar hides.
class SafeAreaFitter : public Component {
protected:
    void OnEnable() override;
};

}  // namespace host
