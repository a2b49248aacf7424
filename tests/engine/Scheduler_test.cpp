/*
 * Tests the delayed callbacks of a Scheduler. Invoke files a callback under an owner and a name,
 * Update runs it once on the step where its delay is reached in game time, and pending ones can be
 * cancelled by owner and name or by owner alone. The last tests cancel and schedule from inside a
 * running callback. Times are checked as step numbers, at 60 steps to the second unless a case
 * sets its own step.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scheduler.h"

namespace {
using Events = std::vector<std::pair<std::string, int>>;  // what ran, at which step

struct Timers {
  Clock clock;
  Scheduler scheduler;
  int step = 0;
  Events events;

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      ++step;
      clock.Advance(kFixedStepSec);
      scheduler.Update(clock);
    }
  }
  std::function<void()> Mark(std::string name) {
    // The step is read when the callback runs, not when it is made. The captured this means the
    // fixture has to stay in place while callbacks are pending.
    return [this, name] { events.emplace_back(name, step); };
  }
};

const int kOwner = 1;
const int kOtherOwner = 2;

// Zero and negative delays wait for the first Update and don't run inside Invoke. A delay between
// two steps goes to the later one: 0.61 s is 36.6 steps, so it runs on step 37.
TEST(Invoke, RunsOnceOnTheStepItsDelayIsReached) {
  struct Case {
    float delaySec;
    int step;
    float stepSec = kFixedStepSec;
  };
  // 6 * 0.1f falls short of 0.6f by float rounding and still counts.
  for (const Case& c : {Case{0.0f, 1}, Case{-1.0f, 1}, Case{kFixedStepSec, 1}, Case{0.5f, 30},
                        Case{0.6f, 36}, Case{0.61f, 37}, Case{0.6f, 6, 0.1f}}) {
    Scheduler scheduler;
    int step = 0;
    std::vector<int> ranAt;
    scheduler.Invoke(&kOwner, "go", c.delaySec, [&] { ranAt.push_back(step); });
    for (step = 1; step <= 100; ++step) scheduler.Update(c.stepSec, c.stepSec);
    EXPECT_EQ(ranAt, std::vector<int>{c.step}) << c.delaySec << " by " << c.stepSec;
    EXPECT_FALSE(scheduler.HasPending());
  }
}

TEST(Invoke, SameStepRunsInDueTimeThenSchedulingOrder) {
  Timers timers;
  timers.scheduler.Invoke(&kOwner, "late", 0.03f, timers.Mark("late"));
  timers.scheduler.Invoke(&kOwner, "early", 0.02f, timers.Mark("early"));
  timers.scheduler.Invoke(&kOtherOwner, "early too", 0.02f, timers.Mark("early too"));
  timers.Step(2);  // 0.033 s: all three are due
  // The one scheduled first runs last because it is due later. The two with equal delays keep
  // their scheduling order even though their owners differ.
  EXPECT_EQ(timers.events, (Events{{"early", 2}, {"early too", 2}, {"late", 2}}));
}

TEST(Invoke, RunsOnGameTime) {
  Timers timers;
  timers.scheduler.Invoke(&kOwner, "go", 0.5f, timers.Mark("go"));
  timers.Step(15);
  timers.clock.SetTimeScale(0.0f);
  timers.Step(100);
  EXPECT_TRUE(timers.events.empty());
  EXPECT_TRUE(timers.scheduler.HasPending());
  timers.clock.SetTimeScale(1.0f);
  timers.Step(15);
  // 15 steps before the pause, 100 that add no game time and 15 after it make 130.
  EXPECT_EQ(timers.events, (Events{{"go", 130}}));
}

TEST(Invoke, CancelByNameOrOwner) {
  Timers timers;
  int owner = 0, other = 0;
  timers.scheduler.Invoke(&owner, "a", 0.1f, timers.Mark("owner a"));
  timers.scheduler.Invoke(&owner, "a", 0.2f, timers.Mark("owner a again"));
  timers.scheduler.Invoke(&owner, "b", 0.1f, timers.Mark("owner b"));
  timers.scheduler.Invoke(&other, "a", 0.1f, timers.Mark("other a"));
  timers.scheduler.Invoke(&other, "b", 0.1f, timers.Mark("other b"));
  EXPECT_TRUE(timers.scheduler.IsInvoking(&owner, "a"));
  EXPECT_FALSE(timers.scheduler.IsInvoking(&owner, "c"));

  timers.scheduler.CancelInvoke(&owner, "a");  // both of them
  EXPECT_FALSE(timers.scheduler.IsInvoking(&owner, "a"));
  EXPECT_TRUE(timers.scheduler.IsInvoking(&other, "a"));
  timers.scheduler.CancelAll(&other);
  EXPECT_FALSE(timers.scheduler.IsInvoking(&other, "b"));
  timers.Step(30);
  // Only one of the five callbacks survives both cancels, and its 0.1 s is 6 steps.
  EXPECT_EQ(timers.events, (Events{{"owner b", 6}}));
  EXPECT_FALSE(timers.scheduler.IsInvoking(&owner, "b"));  // done: no longer pending
}

TEST(Invoke, CallbackMayCancelOthersDueInTheSameStep) {
  Timers timers;
  timers.scheduler.Invoke(&kOwner, "first", 0.1f, [&] {
    timers.events.emplace_back("first", timers.step);
    // The second callback is already due in this Update, so a cancel has to reach those still
    // waiting for their turn in the current step.
    timers.scheduler.CancelInvoke(&kOwner, "second");
  });
  timers.scheduler.Invoke(&kOwner, "second", 0.1f, timers.Mark("second"));
  timers.Step(10);
  EXPECT_EQ(timers.events, (Events{{"first", 6}}));
}

TEST(Invoke, ScheduledFromACallbackWaitsForTheNextStep) {
  Timers timers;
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    EXPECT_FALSE(timers.scheduler.IsInvoking(&kOwner, "again"));  // itself no longer pending
    // If a zero delay could run within the same Update, this would never end. Five steps give five
    // runs and leave a sixth pending.
    timers.scheduler.Invoke(&kOwner, "again", 0.0f, again);
  };
  timers.scheduler.Invoke(&kOwner, "again", 0.0f, again);
  timers.Step(5);
  EXPECT_EQ(runs, 5);
  EXPECT_TRUE(timers.scheduler.IsInvoking(&kOwner, "again"));
}
}  // namespace
