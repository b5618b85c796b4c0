#pragma once

#include <string>
#include <typeinfo>

#include "MainGame/Core/Util/ClassName.h"
#include "MainGame/UI/Panel/UIData.h"
#include "MainGame/UI/Panel/UILevel.h"

namespace sumlace {

/// A request for a panel: by exact class, by name, or by both.
struct PanelSearchKeys {
    const std::type_info* PanelType = nullptr;
    std::string GameObjName;
    UILevel Level = UILevel::Panel;
    UIData Data;

    /// The name, or else that of the class.
    std::string PanelName() const {
        return GameObjName.empty() && PanelType ? SimpleClassName(*PanelType) : GameObjName;
    }
};

/// An open panel keeps the request that made it, with the name filled in.
using PanelInfo = PanelSearchKeys;

}  // namespace sumlace
