#pragma once

#include "Host/Template/Templates.h"
#include "MainGame/UI/Panel/PanelCatalog.h"
#include "MainGame/UI/Panel/UIPanel.h"
#include "MainGame/UI/Widgets/WidgetsFwd.h"

namespace sumlace {

/// Base of every screen and popup (see docs/ui.md). Opened with another panel's record or none, it gets the defaults.
template <std::derived_from<UIPanelData> Record>
class Panel : public UIPanel {
public:
    Record& Data() { return _data; }
    const Record& Data() const { return _data; }
    void SetData(Record data) {
        _data = std::move(data);
        _data.mPanel = this;
    }

private:
    void TakeData(const UIData& data) final {
        const Record* given = data.As<Record>();
        SetData(given ? *given : Record());
    }

    Record _data{};
};

}  // namespace sumlace
