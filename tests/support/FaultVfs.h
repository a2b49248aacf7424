// A SQLite VFS over the system's default one that fails chosen calls: the n-th write, sync or
// shared-memory map (counted from the moment it is armed) on files whose name ends with a
// given suffix, with a given error code. While it lives it is the default VFS, so a store
// opened meanwhile goes through it.
#pragma once

#include <string>

class FaultVfs {
 public:
  enum class Op { Write, Sync, ShmMap };

  FaultVfs();
  ~FaultVfs();
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  // The n-th call of op from now on a file whose name ends with suffix ("" for any) fails
  // with code; with persistent, every later one too.
  void Arm(Op op, int n, int code, const std::string& suffix = "", bool persistent = false);
  void Disarm();
  // Calls of op on matching files since the last Arm, and how many of them failed.
  int calls() const { return calls_; }
  int failures() const { return failures_; }

  // For the file methods: whether this call fails, and with what.
  int Check(Op op, const char* fileName);

 private:
  bool armed_ = false;
  Op op_ = Op::Write;
  int n_ = 0;
  int code_ = 0;
  std::string suffix_;
  bool persistent_ = false;
  int calls_ = 0;
  int failures_ = 0;
};
