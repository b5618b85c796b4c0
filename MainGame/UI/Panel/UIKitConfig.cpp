/*
 * Builds panels from their templates under the root and gives them their default size.
 */
#include "MainGame/UI/Panel/UIKitConfig.h"

#include "Host/Template/Templates.h"
#include "MainGame/UI/Panel/DefaultPanelLoader.h"
#include "MainGame/UI/Panel/UIPanel.h"
#include "MainGame/UI/Panel/UIRoot.h"

namespace sumlace {

UIRoot& UIKitConfig::Root() const {
    return UIRoot::Instance();
}

UIPanel& UIKitConfig::LoadPanel(const PanelSearchKeys& keys) const {
    // This pointer owns the loader until the panel exists, so a failed build frees it. Afterwards
    // the panel keeps it until its close completes and unloads it.
    auto loader = std::make_unique<DefaultPanelLoader>();
    auto& panel = host::Templates::Instantiate<UIPanel>(loader->LoadPanelPrefab(keys), &Root().Object());
    static_cast<IPanel&>(panel).SetLoader(std::move(loader));
    return panel;
}

void UIKitConfig::SetDefaultSizeOfPanel(IPanel& panel) const {
    panel.Transform().FillParent();
    panel.Transform().SetScale(1);
}

}  // namespace sumlace
