/*
 * Tests coroutines run by a Scheduler. A routine's body runs up to its first co_await inside
 * Start, is then parked, and is resumed by Update on the step where its wait is over. The helper
 * routines log what they do together with the step number, and a guard object in most of their
 * frames counts the frames still alive, so both timing and freeing can be checked. Later tests
 * stop routines from outside and from within, start them from one another, throw out of them and
 * call Update from inside Update.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "engine/core/Scheduler.h"

namespace {
using Events = std::vector<std::pair<std::string, int>>;  // what ran, at which step

struct World {
  Clock clock;
  Scheduler scheduler;
  int step = 0;
  Events events;
  int liveFrames = 0;

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      // Raised before Update, so whatever resumes there is logged under this step's number. Parts
      // that run inside Start before any step are logged under 0.
      ++step;
      clock.Advance(kFixedStepSec);
      scheduler.Update(clock);
    }
  }
  void Log(std::string what) { events.emplace_back(std::move(what), step); }
};

// Lives in a routine's frame: counts frames not yet destroyed.
class LiveFrame {
 public:
  // The counter is held by reference and lowered in the destructor, so it has to outlive the
  // frame.
  explicit LiveFrame(int& count) : count_(count) { ++count_; }
  ~LiveFrame() { --count_; }
  // A copy would lower the count a second time for a single increase.
  LiveFrame(const LiveFrame&) = delete;
  LiveFrame& operator=(const LiveFrame&) = delete;

 private:
  int& count_;
};

// The tests pass the addresses of these two as owners, so they have to be separate objects.
const int kOwner = 1;
const int kOtherOwner = 2;

// Each wait begins only when the one before has ended, so their lengths add up: 30 steps, 60 more,
// then 1.
Routine Fade(World& w) {
  LiveFrame frame(w.liveFrames);
  w.Log("a");
  co_await w.scheduler.WaitSeconds(0.5f);
  w.Log("b");
  co_await w.scheduler.WaitRealSeconds(1.0f);
  w.Log("c");
  co_await w.scheduler.NextFrame();
  w.Log("d");
}

// The wait and the name are taken by value, which copies them into the coroutine frame. References
// to the caller's temporaries would dangle once the routine is parked. The world is a reference
// and has to outlive the routine.
Routine WaitThenLog(World& w, RoutineWait wait, std::string name) {
  LiveFrame frame(w.liveFrames);
  co_await wait;
  w.Log(std::move(name));
}

TEST(Routine, FirstPartRunsInsideStartAndWaitsResumeOnTheirStep) {
  World w;
  const RoutineHandle handle = w.scheduler.Start(&kOwner, Fade(w));
  EXPECT_EQ(w.events, (Events{{"a", 0}}));
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_TRUE(w.scheduler.HasPending());
  w.Step(200);
  // 0.5 s of game time, then 1 s of real time, then one step.
  EXPECT_EQ(w.events, (Events{{"a", 0}, {"b", 30}, {"c", 90}, {"d", 91}}));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(w.scheduler.RoutineCount(), 0u);
  EXPECT_FALSE(w.scheduler.HasPending());
  EXPECT_EQ(w.liveFrames, 0);
}

TEST(Routine, GameWaitsPauseWithTheGameRealWaitsDoNot) {
  World w;
  w.clock.SetTimeScale(0.0f);
  w.scheduler.Start(&kOwner, WaitThenLog(w, w.scheduler.WaitSeconds(0.25f), "game"));
  w.scheduler.Start(&kOwner, WaitThenLog(w, w.scheduler.WaitRealSeconds(0.25f), "real"));
  w.scheduler.Start(&kOwner, WaitThenLog(w, w.scheduler.NextFrame(), "next frame"));
  w.Step(30);
  EXPECT_EQ(w.events, (Events{{"next frame", 1}, {"real", 15}}));
  // Game time stood still for 30 steps, so the 0.25 s wait still needs all its 15 steps and ends
  // on step 45.
  w.clock.SetTimeScale(1.0f);
  w.Step(15);
  EXPECT_EQ(w.events.back(), (std::pair<std::string, int>{"game", 45}));
  EXPECT_EQ(w.liveFrames, 0);
}

TEST(Routine, WaitsEndOnTheStepThatReachesThem) {
  // 6 * 0.1f falls short of 0.6f by float rounding and still counts.
  struct Case {
    bool realTime;
    float stepSec;
    int step;
  };
  for (const Case& c : {Case{false, kFixedStepSec, 36}, Case{true, kFixedStepSec, 36},
                        Case{false, 0.1f, 6}, Case{true, 0.1f, 6}}) {
    World w;
    const RoutineWait wait =
        c.realTime ? w.scheduler.WaitRealSeconds(0.6f) : w.scheduler.WaitSeconds(0.6f);
    w.scheduler.Start(&kOwner, WaitThenLog(w, wait, "resumed"));
    // The step counter is the loop variable itself, so Log sees the current step. The clock is
    // bypassed and the same length is passed for both game and real time.
    for (w.step = 1; w.step <= 100; ++w.step) w.scheduler.Update(c.stepSec, c.stepSec);
    EXPECT_EQ(w.events, (Events{{"resumed", c.step}})) << c.realTime << " by " << c.stepSec;
  }
}

// Has no exit; the frame is freed when its scheduler is destroyed.
Routine CountSteps(RoutineWait wait, int& count) {
  for (;;) {
    ++count;
    co_await wait;
  }
}

TEST(Routine, ZeroWaitsResumeOncePerStep) {
  World w;
  int zeroSeconds = 0, nextFrame = 0;
  // A zero wait must still give way until the next step. Were it over at once, the endless loop in
  // the routine would never let Start return.
  w.scheduler.Start(&kOwner, CountSteps(w.scheduler.WaitSeconds(0.0f), zeroSeconds));
  w.scheduler.Start(&kOwner, CountSteps(w.scheduler.NextFrame(), nextFrame));
  w.Step(5);
  EXPECT_EQ(zeroSeconds, 6);  // the first part, then once per step
  EXPECT_EQ(nextFrame, 6);
}

TEST(Routine, StopAllFreesOnlyThatOwnersFrames) {
  World w;
  const RoutineHandle mine =
      w.scheduler.Start(&kOwner, WaitThenLog(w, w.scheduler.WaitSeconds(1.0f), "mine"));
  w.scheduler.Start(&kOwner, WaitThenLog(w, w.scheduler.WaitRealSeconds(1.0f), "mine too"));
  w.scheduler.Start(&kOtherOwner, WaitThenLog(w, w.scheduler.WaitSeconds(1.0f), "other"));
  EXPECT_EQ(w.liveFrames, 3);
  w.Step(10);
  w.scheduler.StopAll(&kOwner);
  // The two frames are gone right after StopAll, with no step in between.
  EXPECT_EQ(w.liveFrames, 1);
  EXPECT_FALSE(mine.IsRunning());
  EXPECT_EQ(w.scheduler.RoutineCount(), 1u);
  w.Step(60);
  EXPECT_EQ(w.events, (Events{{"other", 60}}));
  EXPECT_EQ(w.liveFrames, 0);
  mine.Stop();  // stopping a finished routine is harmless
}

TEST(Routine, FramesNeverStartedOrLeftWaitingAreFreed) {
  World w;
  {
    Routine unstarted = Fade(w);
    EXPECT_EQ(w.liveFrames, 0);  // created suspended: the body has not run
  }
  EXPECT_TRUE(w.events.empty());
  {
    Scheduler scheduler;
    scheduler.Start(&kOwner, WaitThenLog(w, scheduler.WaitSeconds(5.0f), "never"));
    // Fade makes its waits through the other scheduler in w, yet its frame belongs to the
    // scheduler that started it and is freed with that one.
    scheduler.Start(&kOwner, Fade(w));
    EXPECT_EQ(w.liveFrames, 2);
  }
  EXPECT_EQ(w.liveFrames, 0);
}

Routine Child(World& w) {
  LiveFrame frame(w.liveFrames);
  w.Log("child 1");
  co_await w.scheduler.NextFrame();
  w.Log("child 2");
}

Routine Parent(World& w) {
  LiveFrame frame(w.liveFrames);
  w.Log("parent 1");
  // The child's first part runs nested inside this call, so its first entry lands between the
  // parent's two.
  w.scheduler.Start(&kOtherOwner, Child(w));
  w.Log("parent 2");
  co_await w.scheduler.NextFrame();
  w.Log("parent 3");
}

TEST(Routine, MayStartAnother) {
  World w;
  w.scheduler.Start(&kOwner, Parent(w));
  EXPECT_EQ(w.liveFrames, 2);
  w.Step(3);
  // On step 1 the parent resumes before the child, although the child reached its co_await first:
  // the order is that of starting.
  EXPECT_EQ(
      w.events,
      (Events{{"parent 1", 0}, {"child 1", 0}, {"parent 2", 0}, {"parent 3", 1}, {"child 2", 1}}));
  EXPECT_EQ(w.liveFrames, 0);
}

Routine StopsItself(World& w) {
  LiveFrame frame(w.liveFrames);
  w.Log("before");
  w.scheduler.StopAll(&kOwner);
  w.Log("rest of this part");
  co_await w.scheduler.NextFrame();
  w.Log("never");
}

Routine StopsParent(World& w) {
  LiveFrame frame(w.liveFrames);
  // The parent is still on the call stack here, inside its own call to Start, so its frame can't
  // be destroyed yet. The stop takes effect when the parent reaches its co_await.
  w.scheduler.StopAll(&kOwner);
  co_await w.scheduler.NextFrame();
  w.Log("child goes on");
}

Routine StartsItsStopper(World& w) {
  LiveFrame frame(w.liveFrames);
  w.scheduler.Start(&kOtherOwner, StopsParent(w));
  w.Log("parent finishes this part");
  co_await w.scheduler.NextFrame();
  w.Log("never");
}

// Has no LiveFrame of its own, so the count read right after Stop tells about the victim alone.
Routine StopsAnother(World& w, RoutineHandle& victim, int& liveAfterStop) {
  co_await w.scheduler.WaitSeconds(0.1f);
  victim.Stop();
  liveAfterStop = w.liveFrames;
}

TEST(Routine, MayStopItselfOrOthers) {
  {
    World w;
    w.scheduler.Start(&kOwner, StopsItself(w));
    // Stopped while running: finishes the part, then is destroyed at its co_await.
    EXPECT_EQ(w.events, (Events{{"before", 0}, {"rest of this part", 0}}));
    EXPECT_EQ(w.liveFrames, 0);
    EXPECT_FALSE(w.scheduler.HasPending());
    w.Step(3);
    EXPECT_EQ(w.events.size(), 2u);
  }
  {
    World w;
    w.scheduler.Start(&kOwner, StartsItsStopper(w));
    EXPECT_EQ(w.events, (Events{{"parent finishes this part", 0}}));
    // The one frame left is the child's; the parent's was destroyed at its co_await.
    EXPECT_EQ(w.liveFrames, 1);
    w.Step(3);
    EXPECT_EQ(w.events, (Events{{"parent finishes this part", 0}, {"child goes on", 1}}));
    EXPECT_EQ(w.liveFrames, 0);
  }
  {
    World w;
    RoutineHandle victim =
        w.scheduler.Start(&kOwner, WaitThenLog(w, w.scheduler.WaitSeconds(1.0f), "victim"));
    // Starts at -1 so that a stopper that never ran can't pass for a count of 0.
    int liveAfterStop = -1;
    w.scheduler.Start(&kOtherOwner, StopsAnother(w, victim, liveAfterStop));
    w.Step(120);
    EXPECT_EQ(liveAfterStop, 0);  // the waiting frame was freed at once
    EXPECT_TRUE(w.events.empty());
    EXPECT_FALSE(w.scheduler.HasPending());
  }
}

TEST(Routine, StartedDuringUpdateRunsItsFirstPartThere) {
  World w;
  // 0.1 s is due on step 6. The child's first part runs there inside the callback, and its
  // NextFrame wait ends on step 7, not later in the same Update.
  w.scheduler.Invoke(&kOwner, "start", 0.1f, [&] { w.scheduler.Start(&kOwner, Child(w)); });
  w.Step(10);
  EXPECT_EQ(w.events, (Events{{"child 1", 6}, {"child 2", 7}}));
}

Routine Throws(World& w, bool afterWait) {
  LiveFrame frame(w.liveFrames);
  // Chooses the call the exception comes out of: Start when there was no wait, Update when there
  // was one.
  if (afterWait) co_await w.scheduler.NextFrame();
  throw std::runtime_error("routine failed");
}

TEST(Routine, ExceptionLeavesTheResumingCallAndFreesTheFrame) {
  World w;
  EXPECT_THROW(w.scheduler.Start(&kOwner, Throws(w, false)), std::runtime_error);
  EXPECT_EQ(w.liveFrames, 0);

  w.scheduler.Start(&kOwner, Throws(w, true));
  EXPECT_THROW(w.Step(), std::runtime_error);
  EXPECT_EQ(w.liveFrames, 0);
  EXPECT_FALSE(w.scheduler.HasPending());

  // The scheduler goes on working.
  w.scheduler.Start(&kOwner, Child(w));
  w.Step();
  // The step that threw had already been counted, so the child starts under step 1 and resumes on
  // step 2.
  EXPECT_EQ(w.events, (Events{{"child 1", 1}, {"child 2", 2}}));
}

Routine UpdatesFromInside(World& w) {
  co_await w.scheduler.NextFrame();
  // Had this been carried out, its 10 s would have ended the other routine's 0.5 s wait on step 1.
  // It is refused with one logged error, and that wait ends on step 30 as usual.
  w.scheduler.Update(10.0f, 10.0f);
  w.Log("went on");
}

TEST(Routine, UpdateFromInsideUpdateIsRefused) {
  World w;
  std::vector<std::string> errors;
  // The sink is shared by the whole program, so the previous one is kept and put back before the
  // checks.
  Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  w.scheduler.Start(&kOwner, UpdatesFromInside(w));
  w.scheduler.Start(&kOwner, WaitThenLog(w, w.scheduler.WaitSeconds(0.5f), "waited"));
  w.Step(30);
  Log::SetSink(std::move(previous));
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(w.events, (Events{{"went on", 1}, {"waited", 30}}));
}
}  // namespace
