#pragma once

#include "Host/Base/Files.h"

namespace host {

/// Makes every database file of the process write through host::DiskFull, so that a disk that fills up refuses the
/// database's writes that need room as a real one does, with "database or disk is full". Once is enough; later calls
/// do nothing.
void LetDiskFullReachTheDatabase();

/// While it lives, the disk is full from the `nth` write on, the save file's and the database's alike.
class FullDisk {
public:
    explicit FullDisk(int nth = 1) {
        LetDiskFullReachTheDatabase();
        DiskFull::FailFrom(nth);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { DiskFull::RoomAgain(); }
};

}  // namespace host
