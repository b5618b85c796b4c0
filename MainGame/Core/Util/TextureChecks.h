#pragma once

#include <string>
#include <string_view>

#include "Host/Graphics/Texture.h"

namespace sumlace {

/// For the services that keep pictures in files.
struct TextureChecks {
    static host::Texture ImgBytesToTexture(std::string_view bytes);
    /// A side of 8 pixels marks the placeholder that some decoders give for a broken picture.
    static bool TextureIntact(const host::Texture& texture);
    /// Empty for bytes that give no intact picture, and then their file is deleted.
    static host::Texture ImgBytesToTextureWithCheck(const std::string& path, std::string_view bytes);
};

}  // namespace sumlace
