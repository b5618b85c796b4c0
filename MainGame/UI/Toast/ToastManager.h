#pragma once

#include <string_view>

#include "Host/Base/Geometry.h"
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
    void Place(ImgToast& view) const;

    host::Handle<ImgToast> _toast;
    /// Where the template puts the toast, under the header of a screen.
    host::Vec2 _homePosition;
};

}  // namespace sumlace
