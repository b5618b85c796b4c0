/*
 * Turns an image address into a texture, either by a download into a scratch file or by a fetch
 * into memory, and keeps intact pictures in the cache folder under their image id when there is
 * room. Loads from disk later look for the same name there. Nothing is remembered between calls
 * except those files, so the folder is the state that the functions share. Pictures are decoded on
 * both the way in and the way out, and a cached file that fails the check is deleted.
 */
#include "MainGame/Online/Image/NetImgUtil.h"

#include <sys/stat.h>

#include "Host/Base/Files.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Util/Util.h"
#include "MainGame/Data/Config/GameConfig.h"
#include "MainGame/Online/Net/NetworkUtil.h"
#include "MainGame/Online/Net/OnMainThread.h"

namespace sumlace::NetImgUtil {
namespace fs = std::filesystem;
namespace {

using host::Texture;

constexpr double DownloadTimeOut = 60;
/// Some decoders put a placeholder of this size in place of a picture that they can't read.
constexpr int PlaceholderSide = 8;

/// Nothing when the address ends in something that is no file name, such as "..".
std::optional<fs::path> FileIn(const fs::path& folder, const std::string& url) {
    // The id is checked before it is joined, because `..` would lead out of the folder and an
    // absolute path on the right of `/` would replace the folder altogether.
    const std::string id = Util::ImgId(url);
    return host::IsPlainFileName(id) ? std::optional(folder / id) : std::nullopt;
}

// Two addresses with the same image id share one file here.
std::optional<fs::path> CacheFile(const std::string& url) {
    return FileIn(GameConfig::ImageCachePath(), url);
}

void Delete(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

/// Whether writing that much more into the folder keeps the saves their margin on its disk.
bool LeavesRoomFor(const fs::path& folder, uint64_t bytes) {
    // When it fails, fs::space reports the largest possible number as available, so without the
    // test of `unknown` a disk that can't be measured would seem to have endless room. With 100
    // bytes to keep free and 20 to write, 120 available bytes pass and 119 don't.
    std::error_code unknown;
    const fs::space_info space = fs::space(folder, unknown);
    return !unknown && space.available >= GameConfig::KeepFreeBytes() + bytes;
}

// Logs only for addresses that contain "file" anywhere in them, not just as the scheme.
template <class... Args>
void Trace(const std::string& url, std::string_view message, const Args&... args) {
    if (url.find("file") != std::string::npos) VelkLog::StaticLog("ArgumentNullException", message, args...);
}

// Takes over once the transfer has ended. The length is compared before decoding, and the file is
// moved only after decoding, so neither a short nor a broken picture reaches the cache folder from
// here.
void KeepDownload(const std::string& url, const fs::path& download, const host::HttpResponse& response,
                  const DownloadAction& callback) {
    Trace(url, "Download Success：{0}", url);
    const std::optional<std::string> bytes = host::ReadFile(download);
    if (!bytes) return RequestError(url, response, callback, "The downloaded file can't be read");
    const int64_t size = std::ssize(*bytes);
    // A reply that gave no length is compared with its own size and so passes. With a stated
    // length of 1000, a file of 900 bytes is refused.
    const int64_t expected = response.contentLength.value_or(size);
    VelkLog::StaticLog("NetImgUtilDownload", "Download Size：{0} File Size {1}", size, expected);
    if (size < expected) {
        Delete(download);
        return RequestError(url, response, callback, Util::Format("Incomplete picture : {0}/{1}", size, expected));
    }

    const Texture texture = ImgBytesToTextureWithCheck(download, *bytes);
    // Stays clear when the picture is broken, since the rename is then skipped; the callback gets
    // an empty texture without an error record. `value()` holds because the same id was accepted
    // before the download began.
    std::error_code error;
    if (texture) fs::rename(download, CacheFile(url).value(), error);
    if (error) return RequestError(url, response, callback, error.message());
    // The division is between integers, so 1535 bytes are passed on as 1 and 1023 bytes as 0.
    if (callback) callback(texture, static_cast<float>(size / 1024), std::nullopt);
}

Texture CacheBytes(const std::string& url, const std::string& bytes) {
    const std::optional<fs::path> file = CacheFile(url);
    if (!file) return {};
    if (!LeavesRoomFor(file->parent_path(), bytes.size())) {
        host::Log::Warning("A picture is not cached: the disk is too full");
        // Decoded without the path, so that a broken reply doesn't delete a file already cached
        // under this id.
        const Texture texture = ImgBytesToTexture(bytes);
        return TextureIntact(texture) ? texture : Texture();
    }
    try {
        host::WriteFileAtomically(*file, bytes);
    } catch (const std::system_error& error) {
        // A failed write costs only the cached copy: the texture is still decoded from the bytes
        // in memory.
        host::Log::Warning(error.what());
    }
    return ImgBytesToTextureWithCheck(*file, bytes);
}

}  // namespace

// The address and callbacks are taken by value because the coroutine uses them after it has been
// suspended, when references to a caller's arguments could dangle.
host::Routine ArdoGetImageRequest(std::string url, DownloadAction callback, ProgressAction progressCallback) {
    Trace(url, "Download Path：{0}", url);
    const std::optional<fs::path> path = FileIn(GameConfig::ImageDownloadPath(), url);
    if (!path) co_return RequestError(url, {}, callback, "The address names no image");
    // Only a whole picture moves on into the disk cache. What a failed or cut-off download wrote goes, and so does
    // what an earlier one of the picture left, whether this one begins or not.
    const host::ScratchFile download(*path);
    // The picture's size isn't known yet, so there must be room for the largest one allowed.
    if (!LeavesRoomFor(path->parent_path(), GameConfig::PictureLimitBytes)) {
        co_return RequestError(url, {}, callback, "The disk is too full");
    }

    // Others may take the disk meanwhile, which only the download itself can see.
    const host::HttpTransfer transfer({.url = url,
                                       .timeOutSeconds = DownloadTimeOut,
                                       .downloadTo = download.Path(),
                                       .maxBodyBytes = GameConfig::PictureLimitBytes,
                                       .keepFreeBytes = static_cast<int64_t>(GameConfig::KeepFreeBytes())});
    // Reports once a frame, and not again after the transfer is done, so a caller shouldn't count
    // on a final value of completion.
    while (progressCallback && !transfer.IsDone()) {
        progressCallback(transfer.Progress());
        co_await host::NextFrame();
    }
    co_await transfer.Finished();

    // A body that ends early is left to the size check, which says how much is missing.
    const host::HttpResponse& response = transfer.Response();
    // The stated length is required here: without it KeepDownload would compare the cut-off file
    // with itself and accept it.
    const bool endedEarly = response.failure == host::HttpResponse::Failure::Incomplete && response.contentLength;
    if (response.IsHttpError() || (response.IsNetworkError() && !endedEarly)) {
        Trace(url, "Download Error：{0} {1}", response.IsHttpError(), response.IsNetworkError());
        RequestError(url, response, callback, "");
    } else {
        KeepDownload(url, download.Path(), response, callback);
    }
}

// The address is copied into the handler, which may run after the caller's string is gone. A reply
// without bytes is passed on as an empty texture.
void ImageFromNet(host::Lifetime owner, const std::string& url, TextureAction callback) {
    const auto onBytes = [url, callback = std::move(callback)](const std::optional<std::string>& bytes) {
        if (!bytes) VelkLog::Log("NetworkImageUtil", "", "Byte is Null URL:{0}", url);
        const Texture texture = bytes ? CacheBytes(url, *bytes) : Texture();
        if (callback) callback(texture);
    };
    NetworkUtil::SendGetImageRequest(url, OnMainThread(std::move(owner), onBytes));
}

// Also serves failures from before any transfer, where the response is a default one and `errStr`
// carries the reason.
void RequestError(const std::string& url, const host::HttpResponse& response, const DownloadAction& callback,
                  const std::string& errStr) {
    const ParamDic record = {
        {"id", Util::ImgId(url)},
        {"response_code", response.status},
        {"error", errStr.empty() ? response.error : errStr},
        {"network_type", static_cast<int>(host::Http::NetworkReachability())},
    };
    if (callback) callback({}, 0, record);
}

// Looks only for a regular file and doesn't decode it, so true is no promise of an intact picture.
bool HaveLocalTexture(const std::string& url) {
    const std::optional<fs::path> file = CacheFile(url);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored);
}

// True means that the file was there and the callback, if set, has already run. A broken file
// still gives true, with an empty texture, and is deleted on the way. The empty path of an
// unusable address only reaches the log, as HaveLocalTexture refuses that address.
bool GetTextInLocal(const std::string& url, const TextureAction& callback) {
    const fs::path file = CacheFile(url).value_or("");
    host::Log::Info("CutImage GetTextInLocal Url:" + file.string());
    if (!HaveLocalTexture(url)) return false;
    host::Log::Info("CutImage LoadTexture Url:" + file.string());
    LoadTexture(file, callback);
    return true;
}

void LoadTexture(const fs::path& path, const TextureAction& callback) {
    const Texture texture = ImgBytesToTextureWithCheck(path, host::ReadFile(path).value_or(""));
    if (callback) callback(texture);
}

void DeleteImageCache() {
    const fs::path folder = GameConfig::ImageCachePath();
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) return;
    fs::remove_all(folder, ignored);
    // Later downloads and writes expect the folder to exist, so it is put back empty.
    fs::create_directories(folder, ignored);
}

void DeleteImageCache(int64_t beforeUnixTime) {
    std::error_code ignored;
    for (const fs::path& file : fs::directory_iterator(GameConfig::ImageCachePath(), ignored)) {
        // Uses stat because std::filesystem offers only the time of the last write. With a limit
        // of 1000, a file last read at 999 goes and one read at 1000 stays. If the folder can't be
        // opened, the loop has no entries.
        struct stat info {};
        if (stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_atime < beforeUnixTime) Delete(file);
    }
}

Texture ImgBytesToTexture(std::string_view imageBytes) {
    return Texture::Decode(imageBytes);
}

// The path serves only for the deletion; the picture is judged by the bytes given, which the
// caller has already read or received.
Texture ImgBytesToTextureWithCheck(const fs::path& path, std::string_view byteArray) {
    Texture texture = ImgBytesToTexture(byteArray);
    if (TextureIntact(texture)) return texture;
    Delete(path);
    return {};
}

// One matching side is enough to fail: 8 by 8 is refused and so is 8 by 200, while 16 by 16
// passes.
bool TextureIntact(const Texture& texture) {
    return texture && texture.Width() != PlaceholderSide && texture.Height() != PlaceholderSide;
}

host::Sprite ImageBytesToSprite(std::string_view imageBytes) {
    return TextureToSprite(ImgBytesToTexture(imageBytes));
}

host::Sprite TextureToSprite(const Texture& texture) {
    return host::Sprite::FromTexture(texture);
}

}  // namespace sumlace::NetImgUtil
