#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

namespace platform {

/// A folder that takes a file only while all its files together stay within a limit, and while its disk keeps room
/// to spare. Any thread may call: the check and the write happen under one lock, so writers that race each other can't
/// pass the limit together.
class BoundedFolder {
public:
    enum class Outcome { Written, OverLimit, NoRoomOnDisk };

    explicit BoundedFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Writes the file whole, unless that would take the folder past `limitBytes` or leave less than `keepFreeBytes`
    /// free on its file system; then it writes nothing. Throws std::system_error when the write fails.
    Outcome Write(const std::string& name, std::string_view bytes, uint64_t limitBytes, uint64_t keepFreeBytes = 0);

    /// What a file of that size is counted as: the whole blocks that it takes on a disk, and at least one.
    static uint64_t Footprint(uint64_t bytes);

private:
    uint64_t Taken();
    uint64_t FreeOnDisk() const;

    std::mutex _mutex;
    const std::filesystem::path _folder;
    uint64_t _taken = 0;
    /// The folder's time of change when `_taken` was right; none before the first count.
    std::optional<std::filesystem::file_time_type> _countedAt;
};

}  // namespace platform
