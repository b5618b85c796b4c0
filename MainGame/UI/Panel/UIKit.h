#pragma once

#include <string>

#include "MainGame/UI/Panel/UIKitConfig.h"
#include "MainGame/UI/Panel/UIPanel.h"
#include "MainGame/UI/Panel/UIPanelTable.h"
#include "MainGame/UI/Panel/UIRoot.h"

/// Finds and ends panels from anywhere. They are opened through UIController.
namespace sumlace::UIKit {

inline constexpr UIKitConfig Config;

UIRoot& Root();
const UIPanelTable& Table();

/// The open panel of exactly this class; null as soon as its close has started.
template <class T>
T* GetPanel() {
    return static_cast<T*>(Table().Find({.PanelType = &typeid(T)}));
}

/// The last shown panel in hierarchy order. One that is closing counts until its object is gone: a popup that closes
/// passes that on to the panel beneath it, which GetPanelUnderTop finds.
UIPanel* GetTopPanel();
UIPanel* GetPanelUnderTop();
/// The last shown panel that is still open, for what floats over it: a popup closed without animation stays on its
/// layer until the frame ends, and is passed over.
UIPanel* GetTopOpenPanel();

void ClosePanel(const std::string& panelName);
/// Destroys the panel without animation or close hooks.
void RemovePanel(const std::string& panelName);
void ForceResetSortingLayer();

/// Hangs a widget that belongs to no panel on the root, drawn at the base order of the level.
void AddOnRoot(host::Component& component, UILevel level);
void InitPointHolder();

}  // namespace sumlace::UIKit
