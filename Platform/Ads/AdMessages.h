#pragma once

#include <string>

#include "MainGame/Online/Sdk/ParamValue.h"

namespace platform {

/// Sends the game one of the plugin's JSON messages. It arrives in the next frame.
void SendAdMessage(const std::string& type, sumlace::ParamDic fields = {});

}  // namespace platform
