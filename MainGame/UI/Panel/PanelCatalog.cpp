#include "MainGame/UI/Panel/PanelCatalog.h"

#include <map>
#include <stdexcept>

#include "MainGame/UI/Panel/UIKit.h"
#include "MainGame/UI/Panel/UIPanel.h"

namespace sumlace::PanelCatalog {
namespace {

// Filled before main() and only read afterwards, so it outlives a restart of the app on purpose.
std::map<std::string, std::function<UIData()>>& Samples() {
    static std::map<std::string, std::function<UIData()>> samples;
    return samples;
}

}  // namespace

bool Register(const std::string& panelName, std::function<UIData()> makeSample) {
    return Samples().emplace(panelName, std::move(makeSample)).second;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : Samples()) names.push_back(entry.first);
    return names;
}

host::Handle<UIPanel> OpenSample(const std::string& panelName) {
    const auto entry = Samples().find(panelName);
    if (entry == Samples().end()) throw std::invalid_argument("there is no panel class " + panelName);
    const UIData data = entry->second ? entry->second() : UIData();

    const UIController current = UIController::TopController();
    if (panelName.starts_with("PanelPop")) return current.PushPanel(panelName, UILevel::PopUI, false, data);

    // The screen may be open already, perhaps because making the sample opened it.
    if (UIPanel* open = UIKit::Table().Find({.GameObjName = panelName})) return open;
    return UIController::CreateControllerAndShowPanel(panelName, UILevel::Panel, false, data, {},
                                                      [current] { current.PopAll(false); });
}

}  // namespace sumlace::PanelCatalog
