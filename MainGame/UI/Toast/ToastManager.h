#pragma once

#include <string_view>

#include "Host/Base/Handle.h"
#include "MainGame/Core/Base/VelkSingleton.h"

namespace sumlace {

class ImgToast;

/// Shows one short message above the screens, which fades by itself. A new one takes the place of the last.
class ToastManager : public VelkSingleton<ToastManager> {
public:
    /// A string that is no language key is shown as it stands.
    void ShowToast(std::string_view languageKey);

private:
    ImgToast& View();

    host::Handle<ImgToast> _toast;
};

}  // namespace sumlace
