#pragma once

#include <functional>

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/UIPanelTable.h"

namespace host {
class Image;
}

namespace sumlace {

/// Makes and ends panels for the stacks and for UIKit, and owns the blocker that can shut out all touches.
class UIManager : public host::Trackable {
public:
    static UIManager& Instance();

    UIManager();

    const UIPanelTable& Table() const { return _table; }

    /// Builds the template that is named like the panel, places the panel on its layer and initialises it.
    UIPanel& CreateUI(const PanelSearchKeys& keys);
    UIPanel* GetUI(const PanelSearchKeys& keys) const { return _table.Find(keys); }
    /// Does nothing when the panel's close has already started.
    void CloseUI(UIPanel& panel);
    /// Destroys the panel without animation or close hooks.
    void RemoveUI(UIPanel& panel);

    void InitPointHolder();
    bool GetPointEnable() const;
    void SetPointEnable(bool enable);
    /// Shuts out touches for a while.
    void ClosePointEnable(float duration, std::function<void()> callback = {});

private:
    UIPanelTable _table;
    host::Handle<host::Image> _pointHolder;
};

}  // namespace sumlace
