/*
 * Named calls and routines sit in two lists that Update works through after moving the two clocks
 * on. Start and Update both run a routine through Resume, which lets it go to its next co_await
 * and works out when that wait is due. Callbacks may schedule, cancel, start or stop things at any
 * moment, so while busyDepth_ is above 0 entries are only appended or marked. Compact removes the
 * marked ones when the outermost BusyScope ends.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"

// A call due once. seq settles the order of calls with the same due time; pending turns false when
// the call runs or is cancelled, and Compact then drops it.
struct Scheduler::Call {
  std::uint64_t seq;
  const void* owner;
  std::string name;
  double dueSec;
  std::function<void()> fn;
  bool pending = true;
};

// A started routine and its current wait. The task owns the frame until DestroyFrame. stopped
// without finished means that the routine was stopped while running and its frame still has to be
// destroyed by Resume.
struct Scheduler::Task {
  std::uint64_t id;
  const void* owner;
  Routine::Frame frame;
  RoutineWait wait;
  double dueSec = 0;
  // The Update during which the wait began; it can end in a later one only.
  std::uint64_t waitSinceUpdate = 0;
  bool running = false;
  bool stopped = false;
  // Frame destroyed.
  bool finished = false;
};

// Scopes nest: an Update that resumes a routine which starts another reaches depth 3, and only the
// return to 0 compacts. Being a destructor, the decrement also happens when a callback throws.
class Scheduler::BusyScope {
 public:
  explicit BusyScope(Scheduler& scheduler) : scheduler_(scheduler) { ++scheduler_.busyDepth_; }
  ~BusyScope() {
    if (--scheduler_.busyDepth_ == 0) scheduler_.Compact();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Scheduler& scheduler_;
};

bool RoutineHandle::IsRunning() const {
  if (scheduler_ == nullptr) return false;
  const auto* task = scheduler_->FindTask(id_);
  return task != nullptr && !task->finished && !task->stopped;
}

void RoutineHandle::Stop() const {
  if (scheduler_ == nullptr) return;
  // Looked up by id, and ids are not reused, so a handle to a routine already removed finds
  // nothing and cannot hit a newer one.
  if (auto* task = scheduler_->FindTask(id_)) scheduler_->Stop(*task);
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  ++busyDepth_;  // a frame's locals may call back in while it is destroyed; keep lists intact
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (!tasks_[i]->finished) DestroyFrame(*tasks_[i]);
  }
}

void Scheduler::Invoke(const void* owner, std::string name, float delaySec,
                       std::function<void()> fn) {
  // A negative or NaN delay fails the comparison and counts as 0. At game time 2.0 a delay of 0.5
  // is due at 2.5.
  const double dueSec = gameTimeSec_ + (delaySec > 0.0f ? delaySec : 0.0);
  calls_.push_back(
      std::make_unique<Call>(Call{nextSeq_++, owner, std::move(name), dueSec, std::move(fn)}));
}

void Scheduler::CancelInvoke(const void* owner, std::string_view name) {
  for (const auto& call : calls_) {
    if (call->pending && call->owner == owner && call->name == name) call->pending = false;
  }
  // While busy the entry must stay, because RunDueCalls holds raw pointers to the calls it is
  // about to run.
  if (busyDepth_ == 0) Compact();
}

void Scheduler::CancelAll(const void* owner) {
  for (const auto& call : calls_) {
    if (call->owner == owner) call->pending = false;
  }
  if (busyDepth_ == 0) Compact();
}

bool Scheduler::IsInvoking(const void* owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& call) {
    return call->pending && call->owner == owner && call->name == name;
  });
}

RoutineHandle Scheduler::Start(const void* owner, Routine routine) {
  Routine::Frame frame = routine.Release();
  if (!frame) return {};
  // Kept in a local because the task may be gone after Resume: a routine that ends before its
  // first wait is compacted at once when Start was called from outside any busy scope.
  const std::uint64_t id = nextSeq_++;
  tasks_.push_back(std::make_unique<Task>(Task{id, owner, frame, {}}));
  Resume(*tasks_.back());
  return {this, id};
}

void Scheduler::StopAll(const void* owner) {
  // Destroying a frame runs destructors of its locals, which may call back in; the scope keeps
  // tasks_ from shrinking under the index loop.
  BusyScope busy(*this);
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (tasks_[i]->owner == owner) Stop(*tasks_[i]);
  }
}

void Scheduler::Stop(Task& task) {
  if (task.finished || task.stopped) return;
  task.stopped = true;
  // A running frame cannot be destroyed; Resume does it when the frame suspends.
  if (!task.running) {
    BusyScope busy(*this);
    DestroyFrame(task);
  }
}

// Marks the task and empties its handle before destroying, so code called back from the frame's
// locals sees the routine as over and cannot destroy it twice.
void Scheduler::DestroyFrame(Task& task) {
  task.finished = true;
  std::exchange(task.frame, {}).destroy();
}

// Runs the routine to its next suspension, then either destroys the frame or records the new wait.
// An exception from the routine leaves through here to the caller of Start or Update.
void Scheduler::Resume(Task& task) {
  BusyScope busy(*this);
  task.running = true;
  task.frame.resume();
  task.running = false;
  if (task.frame.done() || task.stopped) {
    // Copied out first, since the promise lives in the frame that is destroyed next.
    const std::exception_ptr error = task.frame.promise().error;
    DestroyFrame(task);
    if (error) std::rethrow_exception(error);
    return;
  }
  task.wait = task.frame.promise().wait;
  task.waitSinceUpdate = updateCount_;
  const double waitSec = task.wait.seconds > 0.0f ? task.wait.seconds : 0.0;
  switch (task.wait.kind) {
    case RoutineWait::Kind::NextFrame: break;
    case RoutineWait::Kind::GameSeconds: task.dueSec = gameTimeSec_ + waitSec; break;
    case RoutineWait::Kind::RealSeconds: task.dueSec = realTimeSec_ + waitSec; break;
  }
}

bool Scheduler::WaitIsOver(const Task& task) const {
  // A wait begun in Update 7, or between Updates 7 and 8, holds 7 here and can end in Update 8 at
  // the earliest, even with zero seconds.
  if (task.waitSinceUpdate >= updateCount_) return false;
  switch (task.wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameSeconds: return gameTimeSec_ + kTimeEpsilonSec >= task.dueSec;
    case RoutineWait::Kind::RealSeconds: return realTimeSec_ + kTimeEpsilonSec >= task.dueSec;
  }
  return true;
}

void Scheduler::RunDueCalls() {
  // Collected before anything runs, so a call scheduled by one of these callbacks waits for the
  // next Update even with no delay.
  std::vector<Call*> due;
  for (const auto& call : calls_) {
    if (call->pending && gameTimeSec_ + kTimeEpsilonSec >= call->dueSec) due.push_back(call.get());
  }
  std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
    return a->dueSec != b->dueSec ? a->dueSec < b->dueSec : a->seq < b->seq;
  });
  for (Call* call : due) {
    if (!call->pending) continue;  // cancelled by an earlier call of this Update
    // Cleared before running, so a call that throws is not run again; the due calls after it stay
    // pending for the next Update.
    call->pending = false;
    if (std::function<void()> fn = std::move(call->fn)) fn();
  }
}

void Scheduler::Update(float gameDtSec, float realDtSec) {
  if (updating_) {
    Log::Error("Scheduler::Update called from inside Update; ignored");
    return;
  }
  BusyScope busy(*this);
  // Clears the flag on every way out; otherwise one throwing callback would make each later Update
  // be refused.
  struct Updating {
    bool& flag;
    explicit Updating(bool& f) : flag(f) { flag = true; }
    ~Updating() { flag = false; }
  } updating(updating_);
  ++updateCount_;
  gameTimeSec_ += gameDtSec > 0.0f ? gameDtSec : 0.0;
  realTimeSec_ += realDtSec > 0.0f ? realDtSec : 0.0;
  RunDueCalls();
  // By index: routines may start others, which are appended (and wait for the next Update).
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (!task.finished && !task.stopped && WaitIsOver(task)) Resume(task);
  }
}

bool Scheduler::HasPending() const {
  return RoutineCount() > 0 ||
         std::any_of(calls_.begin(), calls_.end(), [](const auto& call) { return call->pending; });
}

std::size_t Scheduler::RoutineCount() const {
  return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) {
    return !task->finished && !task->stopped;
  }));
}

Scheduler::Task* Scheduler::FindTask(std::uint64_t id) const {
  auto it =
      std::find_if(tasks_.begin(), tasks_.end(), [id](const auto& task) { return task->id == id; });
  return it == tasks_.end() ? nullptr : it->get();
}

void Scheduler::Compact() {
  // Moved out before they are destroyed, in case a call's captures call back in.
  std::vector<std::unique_ptr<Call>> doneCalls;
  for (auto& call : calls_) {
    if (!call->pending) doneCalls.push_back(std::move(call));
  }
  // Drops the null pointers left by the moves above. Both lists are in order again before
  // doneCalls is destroyed at the end of the function. Finished tasks can be erased directly, as
  // their frames are already gone.
  std::erase(calls_, nullptr);
  std::erase_if(tasks_, [](const auto& task) { return task->finished; });
}
