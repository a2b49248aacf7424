/*
 * Registers a thin SQLite VFS as the default, with its files wrapping those of the previous
 * default. Open builds the wrapper; after that the file methods forward to the real file, and
 * Write, Sync and ShmMap first ask Check, through Fail, whether to return an error instead. The
 * wrappers find the living FaultVfs through a process-wide pointer, so one object at a time is the
 * rule. Arm sets which call fails and resets the counts that Check advances.
 */
#include "support/FaultVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <string_view>

namespace {
FaultVfs* gActive = nullptr;
sqlite3_vfs* gBase = nullptr;
sqlite3_vfs gVfs;

// Our file: the base VFS's file follows it in the same allocation.
struct FaultFile {
  // Must stay the first member: SQLite passes a pointer to it, and the methods cast that back to
  // FaultFile.
  sqlite3_file base;
  sqlite3_file* real;
  // Borrowed from SQLite, which keeps the name valid until the file is closed; null for a file
  // without a name.
  const char* name;
};

sqlite3_file* Real(sqlite3_file* f) {
  return reinterpret_cast<FaultFile*>(f)->real;
}

int Fail(FaultVfs::Op op, sqlite3_file* f) {
  return gActive ? gActive->Check(op, reinterpret_cast<FaultFile*>(f)->name) : SQLITE_OK;
}

int Close(sqlite3_file* f) {
  sqlite3_file* real = Real(f);
  return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buf, amount, offset);
}
int Write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
  // An injected failure returns before the real write, so the file on disk is left untouched by
  // this call.
  if (const int rc = Fail(FaultVfs::Op::Write, f)) return rc;
  return Real(f)->pMethods->xWrite(Real(f), buf, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (const int rc = Fail(FaultVfs::Op::Sync, f)) return rc;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  if (const int rc = Fail(FaultVfs::Op::ShmMap, f)) return rc;
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, p);
}

// Version 3 tells SQLite that the shared-memory and fetch entries are present; without the former,
// ShmMap faults could not be reached.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* ours = reinterpret_cast<FaultFile*>(file);
  // The real file begins right after the wrapper, in the space that szOsFile reserves for it.
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  ours->name = name;
  ours->base.pMethods = nullptr;
  const int rc = gBase->xOpen(gBase, name, ours->real, flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open, so the wrapper's is
  // set exactly when the base set its own.
  if (ours->real->pMethods) ours->base.pMethods = &kMethods;
  return rc;
}
}  // namespace

FaultVfs::FaultVfs() {
  gBase = sqlite3_vfs_find(nullptr);
  gVfs = *gBase;
  gVfs.iVersion = 1;  // the base's later entries (time, syscalls) are not needed
  gVfs.zName = "li-fault";
  // SQLite allocates this many bytes per file, enough for the wrapper and the base's file
  // together.
  gVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + gBase->szOsFile;
  gVfs.xOpen = Open;
  gVfs.pAppData = nullptr;
  gActive = this;
  // The 1 makes this VFS the default.
  sqlite3_vfs_register(&gVfs, 1);
}

FaultVfs::~FaultVfs() {
  sqlite3_vfs_unregister(&gVfs);
  // Registering the base again with 1 restores it as the default.
  sqlite3_vfs_register(gBase, 1);
  gActive = nullptr;
}

void FaultVfs::Arm(Op op, int n, int code, const std::string& suffix, bool persistent) {
  armed_ = true;
  op_ = op;
  n_ = n;
  code_ = code;
  suffix_ = suffix;
  persistent_ = persistent;
  calls_ = 0;
  failures_ = 0;
}

void FaultVfs::Disarm() {
  armed_ = false;
}

int FaultVfs::Check(Op op, const char* fileName) {
  if (!armed_ || op != op_) return SQLITE_OK;
  const std::string_view name = fileName ? fileName : "";
  // Calls on other files return before the count, so n counts matching calls alone. A nameless
  // file is treated as "" and matches just the empty suffix.
  if (!suffix_.empty() && !name.ends_with(suffix_)) return SQLITE_OK;
  ++calls_;
  // With n = 2, call 1 passes and call 2 fails; call 3 passes again unless persistent is set, when
  // it fails too.
  if (calls_ == n_ || (persistent_ && calls_ > n_)) {
    ++failures_;
    return code_;
  }
  return SQLITE_OK;
}
