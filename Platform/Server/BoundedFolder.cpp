#include "Platform/Server/BoundedFolder.h"

#include "Host/Base/Files.h"

namespace platform {
namespace {

constexpr uint64_t BlockBytes = 4096;

std::optional<std::filesystem::file_time_type> ChangeTimeOf(const std::filesystem::path& folder) {
    std::error_code noFolder;
    const std::filesystem::file_time_type changed = std::filesystem::last_write_time(folder, noFolder);
    return noFolder ? std::nullopt : std::optional(changed);
}

}  // namespace

BoundedFolder::Outcome BoundedFolder::Write(const std::string& name, std::string_view bytes, uint64_t limitBytes,
                                            uint64_t keepFreeBytes) {
    const std::lock_guard lock(_mutex);
    const uint64_t footprint = Footprint(bytes.size());
    if (Taken() + footprint > limitBytes) return Outcome::OverLimit;
    if (FreeOnDisk() < footprint + keepFreeBytes) return Outcome::NoRoomOnDisk;
    host::WriteFileAtomically(_folder / name, bytes);
    _taken += footprint;
    _countedAt = ChangeTimeOf(_folder);
    return Outcome::Written;
}

uint64_t BoundedFolder::Footprint(uint64_t bytes) {
    return std::max<uint64_t>(1, (bytes + BlockBytes - 1) / BlockBytes) * BlockBytes;
}

// Counting looks at every file, so it is done again only when the folder has changed since our last write: when
// somebody else has added or removed a file, such as the player making room. A change in the same tick of the file
// system's clock as one of our writes goes unseen until the next start. Missing a removal only makes the count too
// high; files added past this class come from no request, which is what the limit is for.
uint64_t BoundedFolder::Taken() {
    const std::optional<std::filesystem::file_time_type> changed = ChangeTimeOf(_folder);
    if (!changed) {
        _countedAt.reset();
        return _taken = 0;
    }
    if (changed == _countedAt) return _taken;

    uint64_t taken = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(_folder)) {
        std::error_code gone;
        const uintmax_t bytes = entry.file_size(gone);
        if (!gone) taken += Footprint(bytes);
    }
    _countedAt = changed;
    return _taken = taken;
}

// Others share the disk, so it is asked every time. Before the first write the folder may not be there yet, and the
// nearest folder above it is on the same disk as a rule.
uint64_t BoundedFolder::FreeOnDisk() const {
    std::error_code failed;
    for (std::filesystem::path folder = _folder; !folder.empty(); folder = folder.parent_path()) {
        const std::filesystem::space_info space = std::filesystem::space(folder, failed);
        if (!failed) return space.available;
        if (folder == folder.parent_path()) break;
    }
    return 0;
}

}  // namespace platform
