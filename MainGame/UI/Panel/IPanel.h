#pragma once

#include <memory>

#include "MainGame/UI/Panel/IPanelLoader.h"
#include "MainGame/UI/Panel/PanelInfo.h"
#include "MainGame/UI/Panel/UIController.h"

namespace host {
class SceneObject;
}

namespace sumlace {

/// A panel as the framework drives it. A screen that took these steps itself would get out of step with its stack, so
/// UIPanel keeps the setters and the steps private.
class IPanel {
public:
    virtual host::SceneObject& Transform() const = 0;
    virtual IPanelLoader* Loader() const = 0;
    virtual const PanelInfo& Info() const = 0;
    virtual int Layer() const = 0;
    virtual UIController Controller() const = 0;

    virtual void SetLoader(std::unique_ptr<IPanelLoader> loader) = 0;
    virtual void SetInfo(PanelInfo info) = 0;
    virtual void SetLayer(int layer) = 0;
    virtual void SetController(UIController controller) = 0;

    virtual void Init(const UIData& data) = 0;
    virtual void Open(const UIData& data) = 0;
    virtual void Show() = 0;
    /// Without `destroy`, the object is only hidden.
    virtual void Close(bool destroy) = 0;

protected:
    ~IPanel() = default;
};

}  // namespace sumlace
