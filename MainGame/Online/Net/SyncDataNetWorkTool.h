#pragma once

#include "MainGame/Online/Net/NetworkTool.h"

namespace sumlace::SyncDataNetWorkTool {

struct UploadUserExtInfoResponseData : NetworkTool::ResponseData {};

std::string UploadUserExtInfoUrl();

/// Tells the game server the device's push token, analytics instance id, time zone and language. Returns at once.
void UploadUserExtInfo();

}  // namespace sumlace::SyncDataNetWorkTool
