#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <utility>

#include "Host/Base/Handle.h"

namespace sumlace {

class UIPanel;

struct IUIData {};

/// Base of every panel's open-data record. Records are aggregates: `PanelHomeData{.firstOpen = x}`.
struct UIPanelData : IUIData {
    /// The panel that was opened with this record; empty in the opener's copy.
    host::Handle<UIPanel> mPanel;
};

/// Carries any panel's record, or none, from the opener to the panel. Pass the record itself, or `{}`.
class UIData {
public:
    UIData() = default;
    UIData(std::nullptr_t) {}
    template <std::derived_from<IUIData> Record>
    UIData(Record record) : _record(std::move(record)) {}

    /// Null when there is no record or it is of another class.
    template <class Record>
    const Record* As() const {
        return std::any_cast<Record>(&_record);
    }

private:
    std::any _record;
};

}  // namespace sumlace
