#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Host/Base/Lifetime.h"

namespace platform {

/// Lets the player pick a picture with the desktop's file chooser while the game runs on.
class Gallery : public host::Trackable {
public:
    /// `onPicked` gets the path, unless the player cancels. Ignored while a chooser is open. `onNoChooser` runs at once
    /// when no chooser can be started.
    void Pick(const std::function<void(const std::string&)>& onPicked, const std::function<void()>& onNoChooser);

    /// The answer on the virtual clock, where there is nobody to ask; empty to cancel.
    std::filesystem::path scriptedPicture;

private:
    bool _isChooserOpen = false;
};

}  // namespace platform
