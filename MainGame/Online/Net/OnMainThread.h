#pragma once

#include "Host/Runtime/Timers.h"

namespace sumlace {

/// A callback for a worker thread that hands its arguments on to `action` on the main thread, unless the owner is
/// gone by then.
template <class Action>
auto OnMainThread(host::Lifetime owner, Action action) {
    return [owner = std::move(owner), action = std::move(action)](const auto&... arguments) {
        host::PostToMainThread(owner, [action, arguments...] { action(arguments...); });
    };
}

}  // namespace sumlace
