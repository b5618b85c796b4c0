#pragma once

#include <exception>
#include <string>

#include "Host/Scene/Component.h"

namespace sumlace {

/// Brings the services up in their fixed order and opens the preload screen.
class MainEnter : public host::Component {
public:
    const std::string& GetUICultureStr() const { return _uiCultureStr; }

    /// The game can't go on from half a start-up, so whoever launched it must hear of a failure.
    void ThrowIfStartFailed() const;

protected:
    void Start() override;

private:
    void RecordCulture();
    static void InitGUI();
    static void InitManager();

    std::string _uiCultureStr = "en";
    std::exception_ptr _failure;
};

}  // namespace sumlace
