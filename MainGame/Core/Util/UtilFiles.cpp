#include <algorithm>
#include <memory>

#include <zip.h>

#include "Host/Base/Files.h"
#include "Host/Base/Log.h"
#include "Host/Base/Strings.h"
#include "MainGame/Core/Util/Util.h"

namespace sumlace::Util {
namespace fs = std::filesystem;
namespace {

/// An entry is held in memory until its checksum has passed, so a small archive mustn't be able to claim it all.
constexpr size_t MaxEntrySize = size_t{256} << 20;

[[noreturn]] void FailEntry(std::string_view name, std::string_view reason) {
    throw std::runtime_error(fmt::format("can't extract \"{}\": {}", name, reason));
}

bool LeavesFolder(const std::string& entryName) {
    const bool hasDrive = entryName.size() >= 2 && entryName[1] == ':';
    const std::vector<std::string_view> segments = host::SplitViews(entryName, "/");
    return entryName.starts_with('/') || hasDrive || std::ranges::count(segments, "..") > 0;
}

std::string ReadEntry(zip_t* archive, zip_uint64_t index, std::string_view name) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) FailEntry(name, zip_strerror(archive));

    std::string bytes;
    char chunk[2048];
    while (const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk)) {
        if (count < 0) FailEntry(name, zip_file_strerror(entry.get()));
        bytes.append(chunk, static_cast<size_t>(count));
        if (bytes.size() > MaxEntrySize) FailEntry(name, "it is too big");
    }
    return bytes;
}

void ExtractEntry(zip_t* archive, zip_uint64_t index, const fs::path& folder) {
    const char* storedName = zip_get_name(archive, index, 0);
    if (!storedName) FailEntry("", zip_strerror(archive));
    // Some archivers separate folders with backslashes.
    const std::string name = host::ReplaceAll(storedName, "\\", "/");
    if (LeavesFolder(name)) FailEntry(name, "it lies outside the folder");

    const fs::path path = folder / name;
    if (path.has_filename()) {
        host::WriteFileAtomically(path, ReadEntry(archive, index, name));
    } else {
        fs::create_directories(path);
    }
}

}  // namespace

void UnZip(const std::string& zipFilePath, const std::string& unZipDir) {
    if (zipFilePath.empty()) throw std::invalid_argument("压缩文件不能为空！");
    if (!fs::is_regular_file(zipFilePath)) throw std::runtime_error("压缩文件不存在！");
    const fs::path folder = unZipDir.empty() ? fs::path(zipFilePath).replace_extension() : fs::path(unZipDir);
    fs::create_directories(folder);

    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(zipFilePath.c_str(), ZIP_RDONLY, nullptr),
                                                           zip_discard);
    if (!archive) throw std::runtime_error(zipFilePath + " is not a whole zip archive");
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) ExtractEntry(archive.get(), index, folder);
}

std::optional<std::string> LoadByteFromPath(const std::string& path) {
    std::optional<std::string> bytes = host::ReadFile(path);
    if (!bytes) host::Log::Info("TestCase,Load Byte From Path Failed:can't read " + path);
    return bytes;
}

host::Texture ConvertByteToTexture2D(std::string_view bye) {
    host::Texture texture = host::Texture::Decode(bye);
    if (!texture) host::Log::Warning("A picture is neither a whole PNG nor a whole JPEG");
    return texture;
}

float ByteToMB(int64_t tByte) {
    return static_cast<float>(tByte) / 1024 / 1024;
}

std::string ImgId(std::string_view imgUrl) {
    return host::EncodeUtf8(host::DecodeUtf8(host::SplitViews(imgUrl, "/").back()).substr(0, 10));
}

}  // namespace sumlace::Util
