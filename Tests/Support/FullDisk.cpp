#include "Tests/Support/FullDisk.h"

#include <cerrno>

#include <sqlite3.h>

#include "Host/Base/Files.h"

namespace host {
namespace {

// A file system in front of the usual one that passes everything on, and asks before each write whether the disk has
// room. Its file is the usual file with the usual methods, but for the write.
sqlite3_vfs* usual = nullptr;
sqlite3_io_methods methods{};

struct File {
    sqlite3_file base;  // first, so that SQLite's pointer to it is a pointer to this
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// As on a disk that gives a file its blocks as it grows, writing over what the file holds already needs no room: so a
// rollback, which writes the old pages back, works on a full disk too. Only a write that needs room is counted.
int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    sqlite3_int64 size = 0;
    const bool needsRoom = Real(file)->pMethods->xFileSize(Real(file), &size) != SQLITE_OK || offset + count > size;
    if (needsRoom && DiskFull::TakeWriteFault() == ENOSPC) return SQLITE_FULL;
    return Real(file)->pMethods->xWrite(Real(file), bytes, count, offset);
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    const int result = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return result;
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* real = static_cast<sqlite3_file*>(sqlite3_malloc(usual->szOsFile));
    if (!real) return SQLITE_NOMEM;
    real->pMethods = nullptr;
    const int result = usual->xOpen(usual, name, real, flags, outFlags);
    auto* wrapper = reinterpret_cast<File*>(file);
    wrapper->real = real;
    if (result != SQLITE_OK || !real->pMethods) {
        if (real->pMethods) real->pMethods->xClose(real);
        sqlite3_free(real);
        file->pMethods = nullptr;
        return result;
    }
    // Every method of the usual file, each forwarded, with the write replaced.
    methods.iVersion = 1;
    methods.xClose = Close;
    methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return Real(f)->pMethods->xRead(Real(f), b, n, o);
    };
    methods.xWrite = Write;
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); };
    methods.xSync = [](sqlite3_file* f, int how) { return Real(f)->pMethods->xSync(Real(f), how); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    };
    methods.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
    methods.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* held) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), held);
    };
    methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
    file->pMethods = &methods;
    (void)vfs;
    return SQLITE_OK;
}

}  // namespace

void LetDiskFullReachTheDatabase() {
    static sqlite3_vfs vfs = [] {
        usual = sqlite3_vfs_find(nullptr);
        sqlite3_vfs wrapper = *usual;
        wrapper.iVersion = 1;  // without the shared-memory methods of version 2, which only WAL needs
        wrapper.szOsFile = sizeof(File);
        wrapper.zName = "fulldisk";
        wrapper.pNext = nullptr;
        wrapper.xOpen = Open;
        return wrapper;
    }();
    static const bool registered = sqlite3_vfs_register(&vfs, /*makeDflt=*/1) == SQLITE_OK;
    (void)registered;
}

}  // namespace host
