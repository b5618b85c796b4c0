#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Nothing when the path is no regular file or can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file whole or not at all, open to its owner only, and makes its folder when needed.
/// Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// A disk that fills up, for tests of what a full disk costs: from the `nth` write on (1 for the next one), every write
/// of WriteFileAtomically, and of any other writer that asks TakeWriteFault first, fails with ENOSPC until
/// RoomAgain. Counts writes whether or not it fails them, so that a test learns how many a deed makes. Any thread.
namespace DiskFull {
void FailFrom(int nth);
void RoomAgain();
/// The writes counted since FailFrom or RoomAgain.
int WritesCounted();
/// Counts a write that is about to be made; the error it must fail with, or 0.
int TakeWriteFault();
}  // namespace DiskFull

/// True for a name that can only mean an entry of the folder it is joined to: not empty, "." or "..", no separator.
bool IsPlainFileName(std::string_view name);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// A file that is deleted with this object unless it has been moved away by then, such as a download that only a whole
/// reply moves on. Nothing is made.
class ScratchFile {
public:
    explicit ScratchFile(std::filesystem::path path) : _path(std::move(path)) {}
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace host
