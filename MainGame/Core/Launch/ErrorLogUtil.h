#pragma once

#include <string>

#include "Host/Scene/SceneObject.h"

namespace sumlace {

/// For developers: while the log switch is on, shows the latest error in a small window above everything else.
class ErrorLogUtil : public host::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const std::string& errorMessage);

    host::Handle<host::SceneObject> _window;
};

}  // namespace sumlace
