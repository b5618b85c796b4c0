#pragma once

#include "MainGame/UI/Panel/IPanelLoader.h"
#include "MainGame/UI/Panel/PanelInfo.h"

namespace sumlace {

/// Takes the built-in template that is named like the panel.
class DefaultPanelLoader : public IPanelLoader {
public:
    std::string LoadPanelPrefab(const PanelSearchKeys& keys) override { return keys.PanelName(); }
    /// The host keeps a template once it is parsed, so that the panel opens faster the next time.
    void Unload() override {}
};

}  // namespace sumlace
