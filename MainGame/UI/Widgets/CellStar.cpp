#include "MainGame/UI/Widgets/CellStar.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(CellStar);

void CellStar::Bind(host::Binder& bind) {
    bind("ImageStar", ImageStar);
}

void CellStar::SetIsLit(bool isLit) {
    _isLit = isLit;
    ImageStar->SetSprite(isLit ? LightSprite : DarkSprite);
}

}  // namespace sumlace
