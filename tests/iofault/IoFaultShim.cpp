// An LD_PRELOAD library for the I/O fault runs: makes the n-th write or sync call on one SQLite
// store's files (the database and its -wal, -shm and -journal, told by the path of the file
// descriptor) fail with ENOSPC or EIO, once or from then on. Every other call passes through.
//
//   LI_FAULT_DB=PATH             the database, absolute and without symbolic links; unset: no
//   faults LI_FAULT_CALL=write|sync     write, pwrite, pwrite64, writev | fsync, fdatasync
//   LI_FAULT_N=n                 the n-th such call on those files, counted from 1
//   LI_FAULT_ERRNO=ENOSPC|EIO
//   LI_FAULT_MODE=once|sticky    that call only, or it and every later one
// Each failed call is told on stderr: "io fault: <call> #<n> on <path>: <errno name>".
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string_view>

namespace {
struct Fault {
  bool active = false;
  bool onWrites = true;  // false: on syncs
  long n = 0;
  int error = 0;
  bool sticky = false;
  char db[4096] = {};
  std::size_t dbLength = 0;
};
Fault fault;
std::atomic<long> calls{0};

const char* Env(const char* name) {
  const char* value = getenv(name);
  return value ? value : "";
}

__attribute__((constructor)) void ReadFault() {
  const std::string_view db = Env("LI_FAULT_DB");
  const std::string_view call = Env("LI_FAULT_CALL");
  const std::string_view error = Env("LI_FAULT_ERRNO");
  const std::string_view mode = Env("LI_FAULT_MODE");
  fault.n = strtol(Env("LI_FAULT_N"), nullptr, 10);
  fault.onWrites = call == "write";
  fault.error = error == "EIO" ? EIO : ENOSPC;
  fault.sticky = mode == "sticky";
  const bool valid = !db.empty() && db.size() < sizeof fault.db && fault.n > 0 &&
                     (call == "write" || call == "sync") && (error == "EIO" || error == "ENOSPC") &&
                     (mode == "once" || mode == "sticky");
  if (!valid) {
    if (!db.empty()) std::fprintf(stderr, "io fault: incomplete settings, no faults\n");
    return;
  }
  memcpy(fault.db, db.data(), db.size());
  fault.dbLength = db.size();
  fault.active = true;
}

bool OnStore(int fd, char* path, std::size_t size) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, path, size - 1);
  if (length < 0) return false;
  path[length] = '\0';
  if (static_cast<std::size_t>(length) < fault.dbLength ||
      memcmp(path, fault.db, fault.dbLength) != 0)
    return false;
  const std::string_view rest(path + fault.dbLength);
  return rest.empty() || rest == "-wal" || rest == "-shm" || rest == "-journal";
}

// True (errno set) when this call is the one to fail, or a later one in sticky mode.
bool Fails(int fd, bool isWrite, const char* name) {
  if (!fault.active || isWrite != fault.onWrites) return false;
  char path[4096];
  if (!OnStore(fd, path, sizeof path)) return false;
  const long n = ++calls;
  if (n < fault.n || (n > fault.n && !fault.sticky)) return false;
  std::fprintf(stderr, "io fault: %s #%ld on %s: %s\n", name, n, path,
               fault.error == EIO ? "EIO" : "ENOSPC");
  errno = fault.error;
  return true;
}

template <typename Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
ssize_t write(int fd, const void* data, size_t size) {
  static auto* next = Next<ssize_t(int, const void*, size_t)>("write");
  return Fails(fd, true, "write") ? -1 : next(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
  static auto* next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
  return Fails(fd, true, "pwrite") ? -1 : next(fd, data, size, at);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t at) {
  static auto* next = Next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
  return Fails(fd, true, "pwrite64") ? -1 : next(fd, data, size, at);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
  static auto* next = Next<ssize_t(int, const struct iovec*, int)>("writev");
  return Fails(fd, true, "writev") ? -1 : next(fd, parts, count);
}

int fsync(int fd) {
  static auto* next = Next<int(int)>("fsync");
  return Fails(fd, false, "fsync") ? -1 : next(fd);
}

int fdatasync(int fd) {
  static auto* next = Next<int(int)>("fdatasync");
  return Fails(fd, false, "fdatasync") ? -1 : next(fd);
}
}
