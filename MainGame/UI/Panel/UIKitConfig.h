#pragma once

namespace sumlace {

class IPanel;
class UIPanel;
class UIRoot;
struct PanelSearchKeys;

/// Where panels come from and where they go.
class UIKitConfig {
public:
    UIRoot& Root() const;
    /// A new panel that is on no layer yet. Throws host::TemplateError, and then leaves nothing behind.
    UIPanel& LoadPanel(const PanelSearchKeys& keys) const;
    void SetDefaultSizeOfPanel(IPanel& panel) const;
};

}  // namespace sumlace
