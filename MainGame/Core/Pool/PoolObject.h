#pragma once

#include <string>

#include "Host/Scene/Component.h"

namespace sumlace {

/// Marks an object as belonging to a pool.
class PoolObject : public host::Component {
public:
    std::string poolName;
    /// True while it waits in the pool.
    bool isPooled = false;
};

}  // namespace sumlace
