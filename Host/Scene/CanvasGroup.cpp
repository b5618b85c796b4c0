/*
 * Holds the opacity and pointer blocking of a group, set from code or a template.
 */
#include "Host/Scene/CanvasGroup.h"

#include <algorithm>

#include "Host/Runtime/Frame.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha) {
    // Limited to 0 to 1, so 1.5 is stored as 1.
    Frame::Change(_alpha, std::clamp(alpha, 0.f, 1.f));
}

void CanvasGroup::Load(Attributes& attributes) {
    attributes.Read("alpha", _alpha);
    attributes.Read("blocksRaycasts", _blocksRaycasts);
}

}  // namespace host
