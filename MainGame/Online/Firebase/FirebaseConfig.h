#pragma once

#include "MainGame/Online/Sdk/ParamValue.h"

namespace sumlace::FirebaseConfig {

/// Every remote-config key with its default. A key must be read in the type of its default.
const ParamDic& RemoteConfigDefaultDic();

}  // namespace sumlace::FirebaseConfig
