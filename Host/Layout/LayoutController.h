#pragma once

#include "Host/Base/Geometry.h"
#include "Host/Scene/Component.h"

namespace host {

/// Base of the components that size or place objects. They work only when marked dirty, and only while running.
class LayoutController : public Component {
public:
    /// Called by Layout::Flush: first for widths, then for heights.
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnResized() override { MarkDirty(); }

    void MarkDirty();
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        MarkDirty();
    }

private:
    friend class LayoutQueue;

    bool _queued = false;
};

}  // namespace host
