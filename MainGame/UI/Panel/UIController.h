#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/PanelInfo.h"

namespace sumlace {

class UIPanel;
struct PanelStack;

/// Refers to one stack of panels: a screen and the popups over it. Copy it freely, also into callbacks. Every
/// operation is safe on a stack that was dropped and on a controller that refers to none.
///
/// A push whose template is missing or broken throws a host::TemplateError and leaves all stacks as they were.
class UIController {
public:
    using Action = std::function<void()>;

    UIController() = default;

    /// The stack that was made last; none when no stack is live.
    static UIController TopController();

    static host::Handle<UIPanel> CreateControllerAndShowPanel(const std::string& panelName, UILevel level,
                                                              bool animation, const UIData& data = {},
                                                              Action onClosed = {}, Action onShowed = {});
    template <class T>
    static host::Handle<T> CreateControllerAndShowPanel(UILevel level, bool animation, const UIData& data = {},
                                                        Action onClosed = {}, Action onShowed = {}) {
        return dynamic_cast<T*>(CreateControllerAndShowPanel(SimpleClassName(typeid(T)), level, animation, data,
                                                             std::move(onClosed), std::move(onShowed))
                                    .Get());
    }

    /// A panel of that name that is already open is opened again in place of a new one. Without a stack, one is made.
    host::Handle<UIPanel> PushPanel(const std::string& panelName, UILevel level, bool animation,
                                    const UIData& data = {}, Action onClosed = {}, Action onShowed = {}) const;
    template <class T>
    host::Handle<T> PushPanel(UILevel level, bool animation, const UIData& data = {}, Action onClosed = {},
                              Action onShowed = {}) const {
        return dynamic_cast<T*>(
            PushPanel(SimpleClassName(typeid(T)), level, animation, data, std::move(onClosed), std::move(onShowed))
                .Get());
    }

    UIController PopPanel(bool animation) const;
    /// Closes the top and removes the panels between it and the named one, which get no close hooks. A name that is
    /// not in the stack empties it.
    UIController PopTo(const std::string& panelName, bool animation) const;
    template <class T>
    UIController PopTo(bool animation) const {
        return PopTo(SimpleClassName(typeid(T)), animation);
    }
    UIController PopToRoot(bool animation) const;
    UIController PopAll(bool animation) const;
    /// Removes a panel from under the top, without close hooks.
    UIController DeletePanel(const std::string& panelName) const;

    /// Bottom first.
    std::vector<std::string> PanelNames() const;

    explicit operator bool() const { return _stack != nullptr; }
    bool operator==(const UIController&) const = default;

private:
    friend class UIPanel;

    explicit UIController(std::shared_ptr<PanelStack> stack) : _stack(std::move(stack)) {}

    host::Handle<UIPanel> Push(UIPanel& panel, bool animation, const UIData& data, Action onClosed,
                               Action onShowed) const;
    /// Bottom first, without the panels that are gone.
    std::vector<UIPanel*> Panels() const;
    void TakeOut(UIPanel& panel) const;

    std::shared_ptr<PanelStack> _stack;
};

}  // namespace sumlace
