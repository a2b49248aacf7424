// Timers on the simulation step: named calls run once after a delay, and routines (Routine.h).
// Each step the engine calls Update(clock) after advancing the clock. In one Update the due
// calls run first, then the routines whose wait is over, in the order they were started.
// Anything scheduled or started during an Update waits at least until the next one, so a zero
// wait means "next step". An Update called from inside Update is refused (logged).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

class Scheduler;

// Weak reference to a started routine. Must not outlive its scheduler.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // Started and neither finished nor stopped.
  bool IsRunning() const;
  // Same as Scheduler::StopAll, for this routine alone.
  void Stop() const;

 private:
  friend class Scheduler;
  RoutineHandle(Scheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}

  Scheduler* scheduler_ = nullptr;
  std::uint64_t id_ = 0;
};

class Scheduler {
 public:
  Scheduler();
  // Destroys the routines still waiting. Must not be called from inside a routine.
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs fn once, at the first Update at which delaySec of game time has passed. Several due
  // in the same Update run in order of due time, then of scheduling. The same owner and name
  // may be pending more than once.
  void Invoke(const void* owner, std::string name, float delaySec, std::function<void()> fn);
  // Cancels every pending call of owner with this name. A cancelled call does not run, even
  // when it was due in the Update that is running.
  void CancelInvoke(const void* owner, std::string_view name);
  // Cancels every pending call of owner (routines are StopAll's).
  void CancelAll(const void* owner);
  bool IsInvoking(const void* owner, std::string_view name) const;

  // Takes the routine and runs it at once up to its first co_await (or to its end). A routine
  // may start others and stop itself or others.
  RoutineHandle Start(const void* owner, Routine routine);
  // Stops every routine of owner and frees its frame. A routine stopped while it is running
  // (it stopped itself, or a routine it started stopped it) carries on to its next co_await and
  // is destroyed there.
  void StopAll(const void* owner);

  RoutineWait WaitSeconds(float gameSec) const { return {RoutineWait::Kind::GameSeconds, gameSec}; }
  RoutineWait WaitRealSeconds(float realSec) const {
    return {RoutineWait::Kind::RealSeconds, realSec};
  }
  RoutineWait NextFrame() const { return {RoutineWait::Kind::NextFrame, 0}; }

  void Update(float gameDtSec, float realDtSec);
  void Update(const Clock& clock) { Update(clock.gameDt(), clock.realDt()); }

  // Calls pending or routines alive: the engine keeps stepping.
  bool HasPending() const;
  std::size_t RoutineCount() const;

 private:
  friend class RoutineHandle;
  struct Call;
  struct Task;
  class BusyScope;

  Task* FindTask(std::uint64_t id) const;
  void Resume(Task& task);
  void Stop(Task& task);
  void DestroyFrame(Task& task);
  bool WaitIsOver(const Task& task) const;
  void RunDueCalls();
  void Compact();

  // Owned by pointer so that they stay put while the lists grow from inside a callback.
  std::vector<std::unique_ptr<Call>> calls_;
  std::vector<std::unique_ptr<Task>> tasks_;
  double gameTimeSec_ = 0;
  double realTimeSec_ = 0;
  std::uint64_t updateCount_ = 0;
  std::uint64_t nextSeq_ = 1;
  // Above 0 while an Update, a routine or a frame's destruction is running: finished entries
  // are then only marked, and removed when it drops back to 0.
  int busyDepth_ = 0;
  bool updating_ = false;
};
