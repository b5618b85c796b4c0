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

// An entry's name may be as long as 64 KB, and hold anything.
[[noreturn]] void FailEntry(std::string_view name, std::string_view reason) {
    constexpr size_t Shown = 100;
    throw std::runtime_error(fmt::format("can't extract \"{}\": {}", host::Excerpt(name, Shown), reason));
}

constexpr uint64_t Block = 4096;

/// What a file of that size takes of a disk, in whole blocks of 4 KB, so that an archive of many small entries is not
/// counted short.
uint64_t Footprint(uint64_t bytes) {
    return bytes > UINT64_MAX - Block ? UINT64_MAX : (bytes + Block - 1) / Block * Block;
}

/// What the folders on an entry's path may take of a disk: a block each, as any of them may be new. Entries of a few
/// hundred folders each would otherwise fill a disk with nothing but folders.
uint64_t FoldersFootprint(std::string_view name) {
    return static_cast<uint64_t>(std::ranges::count_if(name, [](char c) { return c == '/' || c == '\\'; })) * Block;
}

uint64_t SaturatingSum(uint64_t a, uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

bool LeavesFolder(const std::string& entryName) {
    const bool hasDrive = entryName.size() >= 2 && entryName[1] == ':';
    const std::vector<std::string_view> segments = host::SplitViews(entryName, "/");
    return entryName.starts_with('/') || hasDrive || std::ranges::count(segments, "..") > 0;
}

/// One extraction: the archive, where it goes, and what it may still take on.
class Extraction {
public:
    Extraction(zip_t* archive, fs::path folder, const UnZipLimits& limits, const host::Cancelled& cancelled)
        : _archive(archive), _folder(std::move(folder)), _limits(limits), _cancelled(cancelled) {}

    // The sizes that the archive states cost nothing to check, and refuse a bomb before a byte of it is inflated.
    void CheckStatedSizes() const {
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(_archive, 0));
        if (count > _limits.entryCount) {
            throw std::runtime_error(fmt::format("it has {} entries, more than {}", count, _limits.entryCount));
        }
        uint64_t total = 0;
        uint64_t footprint = 0;
        for (zip_uint64_t index = 0; index < count; ++index) {
            zip_stat_t stat;
            // What states no size is counted as it is read.
            if (zip_stat_index(_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) continue;
            const char* name = stat.valid & ZIP_STAT_NAME ? stat.name : "";
            if (stat.size > _limits.entryBytes) FailEntry(name, "it is too big");
            if (stat.size > _limits.totalBytes - total) FailTotal();
            total += stat.size;
            footprint = SaturatingSum(footprint, SaturatingSum(Footprint(stat.size), FoldersFootprint(name)));
        }
        CheckRoom(footprint);
    }

    void ExtractAll() {
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(_archive, 0));
        for (zip_uint64_t index = 0; index < count; ++index) ExtractEntry(index);
    }

private:
    [[noreturn]] void FailTotal() const {
        throw std::runtime_error(fmt::format("it unpacks to more than {} bytes", _limits.totalBytes));
    }

    // The disk is asked again before each write: what the archive states may be a lie, and others write meanwhile.
    void CheckRoom(uint64_t footprint) const {
        if (_limits.keepFreeBytes == 0) return;
        std::error_code failed;
        const fs::space_info space = fs::space(_folder, failed);
        if (failed) throw std::runtime_error("the free space of its disk can't be told: " + failed.message());
        if (space.available < _limits.keepFreeBytes || space.available - _limits.keepFreeBytes < footprint) {
            throw std::runtime_error(
                fmt::format("unpacking it would leave less than {} MB free on the disk", _limits.keepFreeBytes >> 20));
        }
    }

    void ExtractEntry(zip_uint64_t index) {
        if (_cancelled && _cancelled()) throw std::runtime_error("unpacking was cancelled");
        const char* storedName = zip_get_name(_archive, index, 0);
        if (!storedName) FailEntry("", zip_strerror(_archive));
        // Some archivers separate folders with backslashes.
        const std::string name = host::ReplaceAll(storedName, "\\", "/");
        if (LeavesFolder(name)) FailEntry(name, "it lies outside the folder");

        const fs::path path = _folder / name;
        if (path.has_filename()) {
            const std::string bytes = ReadEntry(index, name);
            CheckRoom(SaturatingSum(Footprint(bytes.size()), FoldersFootprint(name)));
            host::WriteFileAtomically(path, bytes);
        } else {
            CheckRoom(FoldersFootprint(name));
            fs::create_directories(path);
        }
    }

    // Counts what is read, not what the archive states, which may be a lie.
    std::string ReadEntry(zip_uint64_t index, std::string_view name) {
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_archive, index, 0), zip_fclose);
        if (!entry) FailEntry(name, zip_strerror(_archive));

        std::string bytes;
        char chunk[2048];
        while (const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk)) {
            if (count < 0) FailEntry(name, zip_file_strerror(entry.get()));
            if (_cancelled && _cancelled()) throw std::runtime_error("unpacking was cancelled");
            bytes.append(chunk, static_cast<size_t>(count));
            if (bytes.size() > _limits.entryBytes) FailEntry(name, "it is too big");
            if (static_cast<uint64_t>(count) > _limits.totalBytes - _totalRead) FailTotal();
            _totalRead += static_cast<uint64_t>(count);
        }
        return bytes;
    }

    zip_t* const _archive;
    const fs::path _folder;
    const UnZipLimits _limits;
    const host::Cancelled& _cancelled;
    uint64_t _totalRead = 0;
};

}  // namespace

void UnZip(const std::string& zipFilePath, const std::string& unZipDir, const UnZipLimits& limits,
           const host::Cancelled& cancelled) {
    if (zipFilePath.empty()) throw std::invalid_argument("压缩文件不能为空！");
    if (!fs::is_regular_file(zipFilePath)) throw std::runtime_error("压缩文件不存在！");
    const fs::path folder = unZipDir.empty() ? fs::path(zipFilePath).replace_extension() : fs::path(unZipDir);
    fs::create_directories(folder);

    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(zipFilePath.c_str(), ZIP_RDONLY, nullptr),
                                                           zip_discard);
    if (!archive) throw std::runtime_error(zipFilePath + " is not a whole zip archive");
    Extraction extraction(archive.get(), folder, limits, cancelled);
    extraction.CheckStatedSizes();
    extraction.ExtractAll();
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
