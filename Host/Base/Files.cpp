/*
 * Reads files whole, replaces them through a draft, and cleans up scratch files and folders. A
 * write goes to a draft next to the target, which is renamed over it only when every byte was
 * written and the draft closed. Before writing, WriteAll asks DiskFull whether to fail, which
 * counts one write per file content, however many system calls it takes. Failed reads return
 * nothing, while failed writes throw.
 */
#include "Host/Base/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void ThrowFileError(int code, const std::string& action, const fs::path& path) {
    throw std::system_error(code, std::generic_category(), "can't " + action + " " + path.string());
}

// Zero while the disk has room.
std::atomic<int> failingFrom = 0;
std::atomic<int> writesCounted = 0;

bool WriteAll(int file, std::string_view bytes) {
    if (const int fault = DiskFull::TakeWriteFault()) {
        errno = fault;
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // A write may take only part of the bytes; the rest goes round again, as does a call that
        // a signal interrupted.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

void DiskFull::FailFrom(int nth) {
    // Reset first: with an old count of 5 and a new limit of 3, the next write would fail too
    // early.
    writesCounted = 0;
    failingFrom = nth;
}

void DiskFull::RoomAgain() {
    FailFrom(0);
}

int DiskFull::WritesCounted() {
    return writesCounted;
}

int DiskFull::TakeWriteFault() {
    const int number = ++writesCounted;
    const int from = failingFrom;
    return from > 0 && number >= from ? ENOSPC : 0;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    // The file may have shrunk since its size was taken.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // A fixed name, so that a killed process leaves at most one draft behind, which the next write reuses.
    const std::string draft = path.string() + ".writing";
    // O_NOFOLLOW refuses a link in the draft's place, so no other file is written through it.
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) ThrowFileError(errno, "write", path);

    const bool written = WriteAll(file, bytes);
    const bool closed = close(file) == 0;
    if (!written || !closed || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Saved before unlink can overwrite it.
        const int code = errno;
        unlink(draft.c_str());
        ThrowFileError(code, "write", path);
    }
}

bool IsPlainFileName(std::string_view name) {
    // The length is given because the text would otherwise end at its zero character.
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == name.npos;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

ScratchFile::~ScratchFile() {
    std::error_code gone;
    fs::remove(_path, gone);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "sumlace-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) ThrowFileError(errno, "make", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace host
