/*
 * Tests sequences, which place tweens, intervals and callbacks on one time line that a
 * TweenManager advances. The tests build a sequence, step the manager and compare the recorded
 * events with the step each should fall on; 0.25 s is 15 steps. Building has to be finished before
 * the first Update, since later additions are refused with a warning. Other tests look at step
 * time left over between items, at killing by handle or by target, and at running while the game
 * is paused.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "engine/core/TweenManager.h"

namespace {
// Captures the variable by reference, so the tween reads the value of the moment and the variable
// has to outlive the tween.
template <typename T>
std::function<T()> Getter(const T& value) {
  return [&value] { return value; };
}
template <typename T>
std::function<void(T)> Setter(T& value) {
  return [&value](T v) { value = v; };
}

using Events = std::vector<std::pair<std::string, int>>;  // what happened, at which step

// A manager on the fixed step that records named events with the step they happened in.
struct Timeline {
  Clock clock;
  TweenManager tweens;
  int step = 0;
  Events events;
  float scratch = 0;

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      // Raised before Update, so events are recorded under the step that is being run.
      ++step;
      clock.Advance(kFixedStepSec);
      tweens.Update(clock);
    }
  }
  std::function<void()> Mark(std::string name) {
    return [this, name] { events.emplace_back(name, step); };
  }
  // A tween on a scratch value that marks its completion.
  Tween Lasting(float durationSec, std::string name) {
    // Tweens made here share one scratch value, which may be overwritten by several at once; only
    // their completion matters.
    return Tween::To(Getter(scratch), Setter(scratch), 1.0f, durationSec)
        .OnComplete(Mark(std::move(name)));
  }
};

TEST(Sequence, ItemsHappenAtTheirTimes) {
  struct Case {
    const char* name;
    std::function<void(Timeline&, Sequence&)> build;
    Events expected;  // "done" is the sequence's own completion
  };
  const Case cases[] = {
      {"interval then callback",
       [](Timeline& w, Sequence& s) {
         s.Append(w.Lasting(0.25f, "t")).AppendInterval(0.5f).AppendCallback(w.Mark("cb"));
       },
       {{"t", 15}, {"cb", 45}, {"done", 45}}},
      {"same-time items keep their order",
       [](Timeline& w, Sequence& s) {
         // Everything falls at 0.25 s, step 15. The inserted tween has no length and comes last
         // because it was added last.
         s.Append(w.Lasting(0.25f, "t"))
             .AppendCallback(w.Mark("c1"))
             .AppendCallback(w.Mark("c2"))
             .Insert(0.25f, w.Lasting(0.0f, "inserted"));
       },
       {{"t", 15}, {"c1", 15}, {"c2", 15}, {"inserted", 15}, {"done", 15}}},
      {"join runs with the item before",
       [](Timeline& w, Sequence& s) {
         // Both start at 0, and the next Append follows the longer of them: 0.5 s + 0.25 s ends on
         // step 45.
         s.Append(w.Lasting(0.5f, "long")).Join(w.Lasting(0.25f, "joined"));
         s.Append(w.Lasting(0.25f, "next"));
       },
       {{"joined", 15}, {"long", 30}, {"next", 45}, {"done", 45}}},
      {"join after an interval starts with the interval",
       [](Timeline& w, Sequence& s) {
         // Join takes the interval's start, 0, and not its end. The callback still waits for the
         // whole interval.
         s.AppendInterval(0.5f).Join(w.Lasting(0.25f, "joined")).AppendCallback(w.Mark("cb"));
       },
       {{"joined", 15}, {"cb", 30}, {"done", 30}}},
      {"join in an empty sequence starts at 0",
       [](Timeline& w, Sequence& s) { s.Join(w.Lasting(0.25f, "joined")); },
       {{"joined", 15}, {"done", 15}}},
      {"insert past the end lengthens the sequence",
       [](Timeline& w, Sequence& s) {
         // Leaves a gap from 0.25 s to 1 s; the inserted tween ends at 1.5 s, step 90, and the
         // sequence with it.
         s.Append(w.Lasting(0.25f, "t")).Insert(1.0f, w.Lasting(0.5f, "inserted"));
       },
       {{"t", 15}, {"inserted", 90}, {"done", 90}}},
      {"insert in the middle",
       [](Timeline& w, Sequence& s) {
         // Runs from 0.25 s to 0.5 s beside the first tween and moves neither that tween nor the
         // end.
         s.Append(w.Lasting(1.0f, "t")).Insert(0.25f, w.Lasting(0.25f, "inserted"));
       },
       {{"inserted", 30}, {"t", 60}, {"done", 60}}},
      {"prepend interval delays what is already there",
       [](Timeline& w, Sequence& s) {
         // The tween moves to 0.25 s through 0.75 s, and the callback appended afterwards goes to
         // the new end, step 45.
         s.Append(w.Lasting(0.5f, "t")).PrependInterval(0.25f).AppendCallback(w.Mark("cb"));
       },
       {{"t", 45}, {"cb", 45}, {"done", 45}}},
      {"join after prepend interval moves with it",
       [](Timeline& w, Sequence& s) {
         // The item before is still the tween, not the prepended interval. Its start has moved to
         // 0.25 s, so the joined one ends at 0.75 s.
         s.Append(w.Lasting(0.25f, "t")).PrependInterval(0.25f).Join(w.Lasting(0.5f, "joined"));
       },
       {{"t", 30}, {"joined", 45}, {"done", 45}}},
      {"sequence delay",
       [](Timeline& w, Sequence& s) {
         // The delay passes before the sequence's own time 0: the callback comes at 0.6 s, step
         // 36, and the tween ends 15 steps later.
         s.SetDelay(0.6f).AppendCallback(w.Mark("cb")).Append(w.Lasting(0.25f, "t"));
       },
       {{"cb", 36}, {"t", 51}, {"done", 51}}},
      {"delay of a tween inside",
       [](Timeline& w, Sequence& s) {
         // A delay inside counts as part of the item's length, so the callback waits for 0.25 +
         // 0.25 s.
         s.Append(w.Lasting(0.25f, "t").SetDelay(0.25f)).AppendCallback(w.Mark("cb"));
       },
       {{"t", 30}, {"cb", 30}, {"done", 30}}},
      {"empty sequence completes on its first update", [](Timeline&, Sequence&) {}, {{"done", 1}}},
  };
  for (const Case& c : cases) {
    Timeline world;
    Sequence& sequence = world.tweens.NewSequence();
    c.build(world, sequence);
    sequence.OnComplete(world.Mark("done"));
    // 120 steps go past the longest case, which ends on step 90, so a late or repeated event would
    // show up as well.
    world.Step(120);
    EXPECT_EQ(world.events, c.expected) << c.name;
    EXPECT_FALSE(world.tweens.HasActive()) << c.name;
  }
}

TEST(Sequence, TweenReadsItsStartWhenReached) {
  Timeline world;
  float x = 0;
  world.tweens.NewSequence()
      .Append(Tween::To(Getter(x), Setter(x), 1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::To(Getter(x), Setter(x), 3.0f, 0.5f).SetEase(Ease::Linear));
  // 0.75 s is halfway through the second tween.
  world.Step(45);
  EXPECT_NEAR(x, 2.0f, 1e-4);  // from 1 (where the first left it), not from 0
  world.Step(15);
  EXPECT_EQ(x, 3.0f);
}

TEST(Sequence, LeftoverStepTimeCarriesIntoTheNextItem) {
  {
    // Two 0.25 s items stepped by 0.1875 s: the second step ends the first item mid-step and
    // brings the second to its half at 0.375 s.
    TweenManager tweens;
    float a = 0, b = 0;
    tweens.NewSequence()
        .Append(Tween::To(Getter(a), Setter(a), 1.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::To(Getter(b), Setter(b), 1.0f, 0.25f).SetEase(Ease::Linear));
    tweens.Update(0.1875f, 0.1875f);
    EXPECT_NEAR(a, 0.75f, 1e-4);
    tweens.Update(0.1875f, 0.1875f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4);
  }
  {
    // On the fixed step: the first item ends 0.11 s in, inside the 7th step.
    Timeline world;
    float b = 0;
    world.tweens.NewSequence()
        .Append(world.Lasting(0.11f, "first"))
        .Append(Tween::To(Getter(b), Setter(b), 1.0f, 1.0f).SetEase(Ease::Linear));
    // 36 steps are 0.6 s. Starting the second item only at the end of the 7th step would give
    // about 0.483 instead of 0.49, far outside the tolerance.
    world.Step(36);
    EXPECT_NEAR(b, 0.6f - 0.11f, 1e-4);
  }
}

TEST(Sequence, IntervalEndsOnTheStepThatReachesIt) {
  // 6 * 0.1f falls short of 0.6f by float rounding and still counts.
  TweenManager tweens;
  int step = 0;
  int ranAt = 0;
  tweens.NewSequence().AppendInterval(0.6f).AppendCallback([&] { ranAt = step; });
  for (step = 1; step <= 10; ++step) tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(ranAt, 6);
}

TEST(Sequence, KillFromInsideStopsTheRestAtOnce) {
  Timeline world;
  float x = 0;
  // Declared before the sequence so that the callback can capture it, and filled in below before
  // the first step runs the callback.
  TweenHandle handle;
  Sequence& sequence = world.tweens.NewSequence()
                           .Append(world.Lasting(0.25f, "t"))
                           .AppendCallback([&] {
                             world.events.emplace_back("kill", world.step);
                             handle.Kill();
                           })
                           .AppendCallback(world.Mark("same time, after the kill"))
                           .Append(Tween::To(Getter(x), Setter(x), 1.0f, 0.0f))
                           .OnComplete(world.Mark("done"));
  handle = sequence.Handle();
  EXPECT_TRUE(handle.IsActive());
  world.Step(60);
  // No "done" here: a killed sequence does not count as completed.
  EXPECT_EQ(world.events, (Events{{"t", 15}, {"kill", 15}}));
  // This tween had no length and was due at the same moment; had it run, x would be 1.
  EXPECT_EQ(x, 0.0f);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_FALSE(world.tweens.HasActive());
}

TEST(Sequence, KillByTargetReachesTheSequenceAndTheTweensInIt) {
  struct Case {
    const char* name;
    bool sequenceTarget;  // else the target is on the tween inside
  };
  for (const Case& c : {Case{"sequence target", true}, Case{"tween target", false}}) {
    Timeline world;
    int card = 0;
    float x = 0;
    Tween tween = Tween::To(Getter(x), Setter(x), 1.0f, 1.0f);
    // Has to be set before the tween is moved into the sequence below.
    if (!c.sequenceTarget) tween.SetTarget(&card);
    Sequence& sequence = world.tweens.NewSequence()
                             .Append(std::move(tween))
                             .AppendCallback(world.Mark("cb"))
                             .OnComplete(world.Mark("done"));
    if (c.sequenceTarget) sequence.SetTarget(&card);
    world.Step(30);
    const float midway = x;
    // With the target on the inner tween only, the whole sequence still ends: its callback and its
    // completion never come.
    world.tweens.Kill(&card);
    world.Step(60);
    EXPECT_EQ(x, midway) << c.name;
    EXPECT_TRUE(world.events.empty()) << c.name;
    EXPECT_FALSE(world.tweens.HasActive()) << c.name;
  }
}

TEST(Sequence, UnscaledSequenceRunsWhileTheGameIsPaused) {
  Timeline world;
  world.clock.SetTimeScale(0.0f);
  Sequence menu;
  // The flag is set on the sequence alone, and the tween inside follows it.
  menu.Append(world.Lasting(0.25f, "menu")).SetUnscaledTime(true);
  // A sequence can also be built on its own and then moved into the manager, instead of coming
  // from NewSequence.
  world.tweens.Add(std::move(menu));
  world.tweens.NewSequence().Append(world.Lasting(0.25f, "game"));
  world.Step(30);
  EXPECT_EQ(world.events, (Events{{"menu", 15}}));
  // The game sequence got no time while paused, so it is still active.
  EXPECT_EQ(world.tweens.ActiveCount(), 1u);
}

TEST(Sequence, BuildingAfterTheStartIsIgnored) {
  Timeline world;
  std::vector<std::string> warnings;
  Log::Sink previous =
      Log::SetSink([&](Log::Level, std::string_view line) { warnings.emplace_back(line); });
  Sequence& sequence = world.tweens.NewSequence().Append(world.Lasting(0.5f, "t"));
  // This first update starts the sequence, and from here on it can't be extended.
  world.Step();
  sequence.Append(world.Lasting(5.0f, "late")).PrependInterval(5.0f);
  Log::SetSink(std::move(previous));
  EXPECT_EQ(sequence.durationSec(), 0.5);
  // One warning for each of the two refused calls.
  EXPECT_EQ(warnings.size(), 2u);
  // With the step above this makes 30, which is the original 0.5 s.
  world.Step(29);
  EXPECT_EQ(world.events, (Events{{"t", 30}}));
  EXPECT_FALSE(world.tweens.HasActive());
}
}  // namespace
