#pragma once

#include <functional>
#include <string>

#include "Host/Template/Binder.h"

namespace platform {

/// One of the plugin's views (Assets/Layout/Ads). Like a native view it lies above the game, on a canvas of its own.
class AdCard {
public:
    bool IsOpen() const { return _root && !_root->IsDestroyed(); }
    void Open(const std::string& templateName);
    /// For a card that covers the screen: it also takes the keyboard from the game, and closes on BtnAdClose.
    void OpenModal(const std::string& templateName, std::function<void()> onClosed = {});
    /// For a full-screen ad, which on a phone is an app's view of its own: the game loses focus and pauses, and stands
    /// still behind the card until it closes. The card's own timers and tweens must therefore run on real time.
    void OpenFullScreen(const std::string& templateName, std::function<void()> onClosed);
    void Close();

    /// Owns whatever must end when the card closes.
    host::SceneObject& Root() const { return *_root; }
    template <class T>
    T& Widget(std::string_view name) const {
        host::Handle<T> widget;
        host::Binder(Root(), Root().Name())(name, widget);
        return *widget;
    }
    void OnTap(std::string_view buttonName, std::function<void()> action) const;

private:
    host::Handle<host::SceneObject> _root;
};

}  // namespace platform
