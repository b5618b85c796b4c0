/*
 * Binds the star's one part, the image "ImgLight".
 */
#include "MainGame/UI/Widgets/BtnStar.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(BtnStar);

void BtnStar::Bind(host::Binder& bind) {
    bind("ImgLight", ImgLight);
}

}  // namespace sumlace
