/*
 * Lists the open panels through handles, so a panel that is destroyed elsewhere leaves only an
 * empty entry, which lookups pass over and the next Add clears away.
 */
#include "MainGame/UI/Panel/UIPanelTable.h"

#include <algorithm>

#include "MainGame/UI/Panel/UIPanel.h"

namespace sumlace {

void UIPanelTable::Add(UIPanel& panel) {
    std::erase_if(_panels, [](const auto& listed) { return !listed; });
    _panels.emplace_back(panel);
}

// The result tells UIManager whether it is the first to end the panel.
bool UIPanelTable::Remove(const UIPanel& panel) {
    return std::erase_if(_panels, [&panel](const auto& listed) { return listed.Get() == &panel; }) > 0;
}

bool UIPanelTable::Contains(const UIPanel& panel) const {
    return std::ranges::any_of(_panels, [&panel](const auto& listed) { return listed.Get() == &panel; });
}

UIPanel* UIPanelTable::Find(const PanelSearchKeys& keys) const {
    // Without this, keys that name nothing would match the first open panel.
    if (!keys.PanelType && keys.GameObjName.empty()) return nullptr;
    for (UIPanel* panel : _panels) {
        if (!panel || panel->IsDestroyed()) continue;
        // Compares the exact runtime class, so a panel of a derived class does not match its base.
        const bool typeMatches = !keys.PanelType || *keys.PanelType == typeid(*panel);
        const bool nameMatches = keys.GameObjName.empty() || keys.GameObjName == panel->Name();
        if (typeMatches && nameMatches) return panel;
    }
    return nullptr;
}

}  // namespace sumlace
