#pragma once

#include <filesystem>
#include <functional>

#include "Host/Graphics/Sprite.h"
#include "Host/Graphics/Texture.h"
#include "Host/Net/Http.h"
#include "MainGame/Online/Sdk/ParamValue.h"

/// Downloads and decodes remote images and keeps them in the disk cache, named by image id. Main thread only.
namespace sumlace::NetImgUtil {

/// The texture is empty when there is none.
using TextureAction = std::function<void(const host::Texture&)>;
/// A broken picture gives neither a texture nor an error record.
using DownloadAction =
    std::function<void(const host::Texture& texture, float kilobytes, const std::optional<ParamDic>& error)>;
using ProgressAction = std::function<void(float)>;

/// Downloads into the disk cache, and ends with exactly one call of `callback`.
host::Routine ArdoGetImageRequest(std::string url, DownloadAction callback, ProgressAction progressCallback = {});
/// The same by way of memory, and without any check of status or length.
void ImageFromNet(host::Lifetime owner, const std::string& url, TextureAction callback);
/// An empty `errStr` stands for the response's own error.
void RequestError(const std::string& url, const host::HttpResponse& response, const DownloadAction& callback,
                  const std::string& errStr);

bool HaveLocalTexture(const std::string& url);
/// False, without a call, when the disk cache doesn't hold the image.
bool GetTextInLocal(const std::string& url, const TextureAction& callback);
void LoadTexture(const std::filesystem::path& path, const TextureAction& callback);
void DeleteImageCache();
/// Only the files that were last read before that time.
void DeleteImageCache(int64_t beforeUnixTime);

host::Texture ImgBytesToTexture(std::string_view imageBytes);
/// Deletes the file at `path` when the picture is broken.
host::Texture ImgBytesToTextureWithCheck(const std::filesystem::path& path, std::string_view byteArray);
bool TextureIntact(const host::Texture& texture);

host::Sprite ImageBytesToSprite(std::string_view imageBytes);
host::Sprite TextureToSprite(const host::Texture& texture);

}  // namespace sumlace::NetImgUtil
