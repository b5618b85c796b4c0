#pragma once

#include <memory>

#include "Host/Base/AppStatic.h"

// Each outside party has one narrow interface and one socket for it. The interface class itself is what an empty
// socket holds: it drops what it is given and never answers, so the game runs the same without the party.
namespace sumlace {
namespace detail {

template <class Interface>
struct SdkSocket {
    std::shared_ptr<Interface> plugged = std::make_shared<Interface>();
};

}  // namespace detail

/// Only before the game starts; afterwards any thread may be using the socket.
template <class Interface>
void PlugSdk(std::shared_ptr<Interface> sdk) {
    host::AppStatic<detail::SdkSocket<Interface>>().plugged = std::move(sdk);
}

template <class Interface>
Interface& Sdk() {
    return *host::AppStatic<detail::SdkSocket<Interface>>().plugged;
}

}  // namespace sumlace
