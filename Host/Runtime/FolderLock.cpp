/*
 * Creates a folder, opens it to its owner alone and holds an exclusive lock on it from
 * construction to destruction, emptying it first on release if asked to.
 */
#include "Host/Runtime/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Host/Base/Log.h"

namespace host {
namespace fs = std::filesystem;

namespace {

void DeleteContents(const fs::path& folder) {
    std::error_code error;
    // With an error code, a folder that can't be listed ends the loop instead of throwing, as this
    // runs inside a destructor. An entry that can't be deleted is logged and the loop goes on.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        fs::remove_all(entry->path(), error);
        if (error) Log::Error("Can't delete " + entry->path().string() + ": " + error.message());
    }
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : _folder(folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::system_error(error, "can't use the data folder " + folder.string());

    // The folder itself is locked, not a file in it, so the lock survives when the player clears their data.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "can't open " + folder.string());
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs after a constructor throws, so the descriptor must be closed here.
        close(_descriptor);
        throw std::runtime_error("another copy of the game is already using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    // Deleting comes before closing, so that no other copy can take the folder while it is half
    // empty.
    if (_emptyOnRelease) DeleteContents(_folder);
    close(_descriptor);
}

}  // namespace host
