#pragma once

#include "Host/Base/AppStatic.h"
#include "Host/Base/Lifetime.h"

namespace sumlace {

/// Base of the plain services: `class Foo : public VelkSingleton<Foo>`, with a public default constructor.
/// The one T is made on first use and lasts until the app shuts down. It can own callbacks.
template <class T>
class VelkSingleton : public host::Trackable {
public:
    static T& Instance() { return host::AppStatic<T>(); }
};

}  // namespace sumlace
