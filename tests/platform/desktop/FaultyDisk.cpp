/*
 * Wraps SQLite's default VFS so that writes and truncations can be made to fail on demand. SQLite
 * opens a file through xOpen, which opens the real one behind a small header and installs
 * kMethods; later calls on the file pass through to the real methods, with xWrite and xTruncate
 * asking refusal first. The fault is one value for the whole process.
 */
#include "tests/platform/desktop/FaultyDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace korvel::testing {
namespace {

// Shared by every file opened through this VFS, and atomic because SQLite may write on another
// thread than the one that sets it.
std::atomic<FaultyDisk::Fault> g_fault{FaultyDisk::Fault::None};

int refusal() {
    switch (g_fault.load()) {
    case FaultyDisk::Fault::Full: return SQLITE_FULL;
    case FaultyDisk::Fault::ReadOnly: return SQLITE_IOERR_WRITE; // What EROFS becomes inside SQLite.
    default: return SQLITE_OK;
    }
}

/// Our file: SQLite's own comes right after it, in the same allocation.
struct File {
    sqlite3_file base;
    // One File further on is the first byte after this header, where the system's file begins.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// SQLite hands back a pointer to base, the first member, so it is also the address of the File.
sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real();
}

int xClose(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
int xRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), data, amount, offset);
}
int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // SQLITE_OK is 0, so the branch is taken only for a fault, and then nothing reaches the real
    // file.
    if (const int rc = refusal()) return rc;
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (const int rc = refusal()) return rc;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int xUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}

// Memory-mapped access would write around xWrite, so it is not offered.
const sqlite3_io_methods kMethods = {
    .iVersion = 2,
    .xClose = xClose,
    .xRead = xRead,
    .xWrite = xWrite,
    .xTruncate = xTruncate,
    .xSync = xSync,
    .xFileSize = xFileSize,
    .xLock = xLock,
    .xUnlock = xUnlock,
    .xCheckReservedLock = xCheckReservedLock,
    .xFileControl = xFileControl,
    .xSectorSize = xSectorSize,
    .xDeviceCharacteristics = xDeviceCharacteristics,
    .xShmMap = xShmMap,
    .xShmLock = xShmLock,
    .xShmBarrier = xShmBarrier,
    .xShmUnmap = xShmUnmap,
};

// Set by vfs, which runs before the VFS is registered and so before SQLite can call xOpen.
sqlite3_vfs* g_system = nullptr;

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it must not hold garbage.
    ours->base.pMethods = nullptr;
    const int rc = g_system->xOpen(g_system, name, ours->real(), flags, outFlags);
    // Follows the real file rather than rc: a failed open that left methods behind still gets its
    // xClose.
    if (ours->real()->pMethods) ours->base.pMethods = &kMethods;
    return rc;
}

sqlite3_vfs& vfs() {
    // Static because SQLite keeps the pointer it is given at registration.
    static sqlite3_vfs faulty = [] {
        g_system = sqlite3_vfs_find(nullptr);
        if (!g_system) throw std::runtime_error("SQLite has no VFS");
        sqlite3_vfs copy = *g_system;
        copy.zName = FaultyDisk::kName;
        // SQLite allocates this many bytes per file: our header plus what the system's VFS needs
        // for its own.
        copy.szOsFile = static_cast<int>(sizeof(File)) + g_system->szOsFile;
        copy.xOpen = xOpen;
        // The rest take the sqlite3_vfs they were given only to reach their own data, which the copy carries.
        return copy;
    }();
    return faulty;
}

} // namespace

FaultyDisk::FaultyDisk() {
    static const bool registered = [] {
        // The 0 keeps this from becoming the default, so only connections that ask for it by name
        // use it.
        if (sqlite3_vfs_register(&vfs(), 0) != SQLITE_OK) throw std::runtime_error("cannot register the faulty disk");
        return true;
    }();
    (void)registered;
    set(Fault::None);
}

// Clears the fault, so that it does not outlast the test that set it.
FaultyDisk::~FaultyDisk() {
    set(Fault::None);
}

void FaultyDisk::set(Fault fault) {
    g_fault = fault;
}

} // namespace korvel::testing
