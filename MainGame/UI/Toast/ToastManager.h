#pragma once

#include <string_view>
#include <system_error>

#include "Host/Base/Geometry.h"
#include "Host/Base/Handle.h"
#include "MainGame/Core/Base/VelkSingleton.h"

namespace sumlace {

class ImgToast;

/// Shows one short message above the screens, which fades by itself. A new one takes the place of the last.
class ToastManager : public VelkSingleton<ToastManager> {
public:
    /// From then on a save that fails for want of room is told to the player.
    void Init();
    /// A string that is no language key is shown as it stands.
    void ShowToast(std::string_view languageKey);

    /// Whether a write that failed so leaves no room for the save: the only cause that the player can act on, and
    /// the one that the text names.
    static bool IsOutOfRoom(std::error_code error);

private:
    ImgToast& View();
    void Place(ImgToast& view) const;

    host::Handle<ImgToast> _toast;
    /// Where the template puts the toast, under the header of a screen.
    host::Vec2 _homePosition;
};

}  // namespace sumlace
