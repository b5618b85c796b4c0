#pragma once

#include <map>
#include <vector>

#include "Host/Base/Geometry.h"
#include "Host/Base/Handle.h"
#include "Host/Scene/CanvasScaler.h"
#include "Host/Scene/SceneObject.h"
#include "MainGame/UI/Panel/UILevel.h"

namespace sumlace {

class IPanel;
class UIPanel;

/// The canvas that all UI is drawn on, with a layer object for each level in use. `Object().Size()` is the canvas size.
class UIRoot : public host::Component {
public:
    /// Built from the template "UIRoot" on first use.
    static UIRoot& Instance();

    /// A match of 0 keeps the reference width, 1 the reference height.
    void SetResolution(float width, float height, float matchWidthOrHeight);
    host::Vec2 GetResolution() const;
    float GetMatchOrWidthOrHeight() const;

    /// Puts a new panel on the level's layer, above all that is there.
    void SetLevelOfPanel(UILevel level, IPanel& panel);
    /// Pulls the layer's sorting orders back to start at 10, so that they don't creep up into the next level.
    void ForceResetAllSortingLayer(UILevel level);
    /// By layer in the order the layers were made, and within a layer in the order of placing.
    std::vector<UIPanel*> ShownPanels() const;

    void Bind(host::Binder& bind) override;

private:
    host::SceneObject& LayerOf(UILevel level);

    host::Handle<host::CanvasScaler> _canvasScaler;
    host::Handle<host::SceneObject> _uiLayerRoot;
    std::map<UILevel, host::Handle<host::SceneObject>> _layers;
};

}  // namespace sumlace
