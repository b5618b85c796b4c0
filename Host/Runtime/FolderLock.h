#pragma once

#include <filesystem>

namespace host {

/// Makes a folder private to its owner and keeps other copies of the game out of it. The system lets go of the lock
/// when the process ends, however it ends.
class FolderLock {
public:
    /// Throws when the folder can't be made or is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Has all that is in the folder deleted just before the lock goes. Of a link, only the link itself is deleted.
    void EmptyOnRelease() { _emptyOnRelease = true; }

private:
    std::filesystem::path _folder;
    int _descriptor;
    bool _emptyOnRelease = false;
};

}  // namespace host
