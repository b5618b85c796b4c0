#pragma once

#include "MainGame/Online/Net/NetworkTool.h"

/// The register request, which gives the device its account on the game server.
namespace sumlace::NetInfoUtil {

struct GetTokenResponseData : NetworkTool::ResponseData {
    void Read(const host::Json& body) override;

    std::string token;
    int id = 0;
    int device_id = 0;
    std::string project_code;
    std::string package_name;
    int game_id = 0;
    int platform = 0;
    std::string version;
};

std::string RegisterUrl();

/// `callback` runs on the main thread, with nothing when the request failed.
void RequestToken(const host::HttpFields& requestHeader,
                  std::function<void(const std::optional<std::string>& token)> callback);

}  // namespace sumlace::NetInfoUtil
