/*
 * Builds a zip archive in memory: a growable buffer source backs the archive, each file is added
 * as a stored entry, and closing writes the result into the buffer, which is then read back.
 * Entries follow the map's order of paths.
 */
#include "Platform/Server/ZipWriter.h"

#include <memory>
#include <stdexcept>

#include <zip.h>

namespace platform {
namespace {

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

/// 1980-01-01, the earliest that an archive can state.
constexpr zip_uint16_t FixedDosDate = (1 << 5) | 1;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("can't write a zip archive");
}

Source SourceOf(std::string_view bytes) {
    // The 0 leaves the bytes with the caller. They are borrowed, so they must outlive the closing
    // of the archive, which is when libzip reads them.
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    Check(source != nullptr);
    return source;
}

// Where libzip takes a source over, zip_source_keep gives it a reference of its own.
void AddFile(zip_t* archive, const std::string& path, std::string_view bytes) {
    const Source source = SourceOf(bytes);
    const zip_int64_t added = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(added >= 0);
    // A failed add takes nothing over, so this must come after the check.
    zip_source_keep(source.get());
    const auto index = static_cast<zip_uint64_t>(added);
    Check(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0);
    Check(zip_file_set_dostime(archive, index, 0, FixedDosDate, 0) == 0);
}

std::string ReadAll(zip_source_t* source) {
    Check(zip_source_open(source) == 0);
    std::string bytes;
    char chunk[16384];
    // A count of 0 ends the loop, while -1 enters it and throws.
    while (const zip_int64_t count = zip_source_read(source, chunk, sizeof chunk)) {
        Check(count > 0);
        bytes.append(chunk, static_cast<size_t>(count));
    }
    return bytes;
}

}  // namespace

std::string WriteZip(const ZipFiles& files) {
    const Source buffer = SourceOf({});
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    Check(archive != nullptr);
    zip_source_keep(buffer.get());
    for (const auto& [path, bytes] : files) AddFile(archive.get(), path, bytes);
    // A failed close leaves the archive open, and its deleter then discards it.
    Check(zip_close(archive.get()) == 0);
    static_cast<void>(archive.release());  // Closing has freed it.
    return ReadAll(buffer.get());
}

}  // namespace platform
