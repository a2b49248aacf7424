// Routines: functions that run over several steps, written as C++20 coroutines.
//
//   Routine Fade(Scheduler& s) {
//     a();
//     co_await s.WaitSeconds(0.5f);      // game time
//     b();
//     co_await s.WaitRealSeconds(1.0f);  // real time, runs while the game is paused
//     co_await s.NextFrame();
//     c();
//   }
//   scheduler.Start(this, Fade(scheduler));
//
// Calling a routine function only makes the routine; nothing runs until Scheduler::Start, which
// runs it up to its first co_await. A routine never started is destroyed unrun. Only the
// scheduler's waits can be awaited.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// What a routine waits for; made by Scheduler::WaitSeconds, WaitRealSeconds and NextFrame.
struct RoutineWait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() noexcept {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    // The scheduler destroys the frame once it is done.
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Rethrown by the scheduler from the call that resumed the routine.
    void unhandled_exception() noexcept { error = std::current_exception(); }

    auto await_transform(RoutineWait request) noexcept {
      struct Awaiter {
        promise_type* promise;
        RoutineWait request;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { promise->wait = request; }
        void await_resume() const noexcept {}
      };
      return Awaiter{this, request};
    }

    RoutineWait wait;
    std::exception_ptr error;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (frame_) frame_.destroy();
      frame_ = std::exchange(other.frame_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame Release() { return std::exchange(frame_, {}); }

  Frame frame_;
};
