#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Host/Base/Handle.h"
#include "Host/Template/Templates.h"
#include "MainGame/UI/Panel/UIData.h"

/// Registers a panel class; goes into its source file, inside the namespace. The optional second argument is a function
/// that returns a record worth looking at, after preparing whatever game state the panel needs.
#define SUMLACE_PANEL(Type, ...) \
    HOST_COMPONENT(Type);        \
    [[maybe_unused]] static const bool Type##IsListed = ::sumlace::PanelCatalog::Register(#Type, {__VA_ARGS__})

namespace sumlace {

class UIPanel;

/// Every panel class of the game, so that tools and tests can open each without knowing it.
namespace PanelCatalog {

bool Register(const std::string& panelName, std::function<UIData()> makeSample);

std::vector<std::string> Names();
/// Opens the panel with its sample data and without animation: a popup on the top stack, a screen in place of it.
/// Throws std::invalid_argument for a name that is not registered.
host::Handle<UIPanel> OpenSample(const std::string& panelName);

}  // namespace PanelCatalog
}  // namespace sumlace
