#include "Host/Layout/ContentSizeFitter.h"

#include "Host/Layout/Layout.h"
#include "Host/Template/Templates.h"

namespace host {

HOST_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Load(Attributes& attributes) {
    attributes.Read("fit", _fit);
}

void ContentSizeFitter::Arrange(Axis axis) {
    if (!Includes(_fit, axis)) return;
    const float preferred = Layout::WishOf(Object(), axis).preferred;
    if (preferred >= 0) Object().SetSize(axis, preferred);
}

}  // namespace host
