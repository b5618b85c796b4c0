#pragma once

#include "MainGame/Online/Image/NetImgUtil.h"

namespace sumlace {

/// Gives a service that keeps pictures the checks of the image cache as its own operations.
struct TextureChecks {
    static constexpr auto ImgBytesToTexture = NetImgUtil::ImgBytesToTexture;
    static constexpr auto ImgBytesToTextureWithCheck = NetImgUtil::ImgBytesToTextureWithCheck;
    static constexpr auto TextureIntact = NetImgUtil::TextureIntact;
};

}  // namespace sumlace
