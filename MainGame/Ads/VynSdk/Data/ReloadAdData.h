#pragma once

#include <string>
#include <utility>

#include "Host/Runtime/Timers.h"

namespace sumlace {

/// How often a unit's load has been retried, and the means to call off the next try.
class ReloadAdData {
public:
    ReloadAdData(int currentCount, host::Timer source) : _currentCount(currentCount), _source(std::move(source)) {}

    int getCurrentCount() const { return _currentCount; }
    const host::Timer& getCurrentSource() const { return _source; }
    std::string ToString() const { return "_currentCount:" + std::to_string(_currentCount); }

private:
    int _currentCount;
    host::Timer _source;
};

}  // namespace sumlace
