#pragma once

#include "Host/Input/Input.h"
#include "Host/Layout/Layout.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Panel/UIRoot.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {

/// The core services and an empty UI root.
class UITest : public CoreTest {
protected:
    /// A new instance of the template in the middle of the canvas, laid out.
    static host::SceneObject& Show(std::string_view templateName) {
        host::SceneObject& object = host::Templates::Instantiate(templateName, &UIRoot::Instance().Object());
        host::Layout::Flush();
        return object;
    }

    template <class T>
    static T& Part(const host::SceneObject& object, std::string_view path) {
        return *host::Handle<T>(host::Handle<host::SceneObject>(object.FindDescendant(path))->Get<T>());
    }

    static host::Vec2 Middle(const host::Component& widget) { return widget.Object().ScreenRect().Center(); }

    void Press(host::Vec2 point) {
        runtime->RunFrame([point] { host::Input::PointerDown(point); });
    }
    void Release(host::Vec2 point) {
        runtime->RunFrame([point] { host::Input::PointerUp(point); });
    }
    void Tap(host::Vec2 point) {
        Press(point);
        Release(point);
    }
};

}  // namespace sumlace
