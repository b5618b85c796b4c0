#pragma once

#include <vector>

#include "Host/Base/Handle.h"
#include "MainGame/UI/Panel/PanelInfo.h"

namespace sumlace {

class UIPanel;

/// The open panels, each from its creation until its close starts. There are only ever a few, so one list serves.
class UIPanelTable {
public:
    void Add(UIPanel& panel);
    /// Returns whether the panel was listed.
    bool Remove(const UIPanel& panel);
    bool Contains(const UIPanel& panel) const;
    /// The first panel that matches the class and the name, as far as they are given; none when neither is.
    UIPanel* Find(const PanelSearchKeys& keys) const;

private:
    std::vector<host::Handle<UIPanel>> _panels;
};

}  // namespace sumlace
