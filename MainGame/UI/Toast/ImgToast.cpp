/*
 * Fills the toast view's handles from the template parts that bear the same names.
 */
#include "MainGame/UI/Toast/ImgToast.h"

#include "Host/Template/Templates.h"

namespace sumlace {

HOST_COMPONENT(ImgToast);

void ImgToast::Bind(host::Binder& bind) {
    bind("ToastArea", ToastArea);
    bind("ImgToastBg", ImgToastBg);
    bind("TextContent", TextContent);
}

}  // namespace sumlace
