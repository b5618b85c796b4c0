#pragma once

#include "Host/Controls/ListAdapter.h"
#include "MainGame/Screens/Event/CellEventLevel.h"

namespace sumlace {

/// The nodes of an event's path, the last level first.
class EventLevelAdapter : public host::ListAdapter<EventLevelAdapterData> {
public:
    /// `levelIndex` counts from 1. Null while that node is out of sight.
    CellEventLevel* NodeOf(int levelIndex) const;

private:
    void BindItem(host::SceneObject& view, const EventLevelAdapterData& node) override;
};

}  // namespace sumlace
