#pragma once

#include <string>

namespace sumlace {

struct PanelSearchKeys;

/// Provides the template of one panel, and stays with that panel until its close completes.
class IPanelLoader {
public:
    virtual ~IPanelLoader() = default;

    /// The name to give to host::Templates.
    virtual std::string LoadPanelPrefab(const PanelSearchKeys& keys) = 0;
    virtual void Unload() = 0;
};

}  // namespace sumlace
