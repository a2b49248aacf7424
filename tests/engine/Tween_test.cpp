/*
 * Drives tweens over local variables and compares what lands in them after a known number of
 * steps. A getter and a setter tie each tween to its variable, and a manual clock supplies the
 * time, so results don't depend on how fast the machine runs. The first tests cover values,
 * easing, delays and rotation; the later ones cover killing, handles, paused time and callbacks
 * that change the manager in the middle of an Update. A fixed step is 1/60 s, so 30 steps make the
 * half second that many expectations rest on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/Log.h"
#include "engine/core/TweenManager.h"

namespace {
// Captures the variable by reference, so each call reads its value at that moment; the variable
// must outlive every use of the returned function.
template <typename T>
std::function<T()> Getter(const T& value) {
  return [&value] { return value; };
}
// The writing counterpart of Getter, with the same lifetime rule: the tween writes straight into
// the caller's variable.
template <typename T>
std::function<void(T)> Setter(T& value) {
  return [&value](T v) { value = v; };
}

// A manager stepped on the fixed step of a clock.
struct Stepped {
  Clock clock;
  TweenManager tweens;
  // The clock must advance before the manager reads it; the other way round, each tween would lag
  // one step behind the counts used in the tests.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      clock.Advance(kFixedStepSec);
      tweens.Update(clock);
    }
  }
};

TEST(Tween, ValueAtExactSteps) {
  struct Case {
    const char* name;
    Ease ease;
    // False leaves SetEase uncalled: the row's ease is then ignored and the manager's default is
    // what gets measured.
    bool namesEase;
    float delaySec;
    int steps;
    float expected;  // from 10 to 20 over 1 s
  };
  // The expected values are 10 + 10 * eased(t). At t = 0.5 in-quad gives 0.25, so 12.5, and
  // out-quad gives 1 - 0.25 = 0.75, so 17.5. A delay of 0.5 s takes 30 steps: after 29 the value
  // is untouched, and after 60 the tween has run for 30, which is half of its second.
  const Case cases[] = {
      {"linear half", Ease::Linear, true, 0, 30, 15.0f},
      {"linear quarter", Ease::Linear, true, 0, 15, 12.5f},
      {"in-quad half", Ease::InQuad, true, 0, 30, 12.5f},
      {"default ease is out-quad", Ease::Linear, false, 0, 30, 17.5f},
      {"end reached", Ease::InOutBounce, true, 0, 60, 20.0f},
      {"past the end", Ease::Linear, true, 0, 90, 20.0f},
      {"still in delay", Ease::Linear, true, 0.5f, 29, 10.0f},
      {"half after delay", Ease::Linear, true, 0.5f, 60, 15.0f},
      {"end after delay", Ease::Linear, true, 0.5f, 90, 20.0f},
  };
  for (const Case& c : cases) {
    Stepped world;
    float value = 10.0f;
    Tween& tween = world.tweens.To(Getter(value), Setter(value), 20.0f, 1.0f).SetDelay(c.delaySec);
    if (c.namesEase) tween.SetEase(c.ease);
    world.Step(c.steps);
    EXPECT_NEAR(value, c.expected, 1e-4) << c.name;
  }
}

TEST(Tween, EndValueIsSetExactly) {
  Stepped world;
  float value = 0.1f;
  // 0.35 s is 21 steps. The comparison below is exact because the last write has to be the end
  // value itself; start + (end - start) * 1 could miss 0.7f by a rounding error.
  world.tweens.To(Getter(value), Setter(value), 0.7f, 0.35f).SetEase(Ease::OutBounce);
  world.Step(21);
  EXPECT_EQ(value, 0.7f);
  EXPECT_FALSE(world.tweens.HasActive());
}

TEST(Tween, StartValueIsReadWhenTheDelayEnds) {
  Stepped world;
  float value = 0.0f;
  world.tweens.To(Getter(value), Setter(value), 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  world.Step(10);
  value = 6.0f;  // moved by something else while the tween waits
  // 20 steps finish the delay and 30 run half of the tween: 6 + (10 - 6) * 0.5 = 8. A start value
  // read at creation would give 5 instead.
  world.Step(20 + 30);
  EXPECT_NEAR(value, 8.0f, 1e-4);
}

TEST(Tween, DelayEndsOnTheStepThatReachesIt) {
  // The steps add up to the delay only within float rounding (6 * 0.1f falls short of 0.6f).
  struct Case {
    float stepSec;
    float delaySec;
    int steps;
  };
  for (const Case& c : {Case{kFixedStepSec, 0.6f, 36}, Case{0.1f, 0.6f, 6}, Case{0.1f, 0.3f, 3}}) {
    TweenManager tweens;
    float value = 0.0f;
    int completedAtStep = 0;
    // Declared outside the loop because the callback reads it. The loop leaves it equal to
    // c.steps, so a completion in the final Update below records that number, and an earlier one
    // records a smaller number.
    int step = 0;
    // With zero duration the tween completes in the very step that ends its delay, which makes
    // that step observable.
    tweens.To(Getter(value), Setter(value), 1.0f, 0.0f).SetDelay(c.delaySec).OnComplete([&] {
      completedAtStep = step;
    });
    for (step = 1; step < c.steps; ++step) tweens.Update(c.stepSec, c.stepSec);
    EXPECT_EQ(value, 0.0f) << c.stepSec << " x " << c.steps;
    tweens.Update(c.stepSec, c.stepSec);
    EXPECT_EQ(value, 1.0f) << c.stepSec << " x " << c.steps;
    EXPECT_EQ(completedAtStep, c.steps);
  }
}

TEST(Tween, ZeroDurationSetsTheEndOnTheFirstUpdate) {
  Stepped world;
  Vec2 position{1, 2};
  int completions = 0;
  world.tweens.To(Getter(position), Setter(position), Vec2{5, 6}, 0.0f).OnComplete([&] {
    ++completions;
  });
  EXPECT_EQ(position, (Vec2{1, 2}));  // nothing happens before the first update
  world.Step();
  EXPECT_EQ(position, (Vec2{5, 6}));
  // Three further steps would expose a completion that fires again or a finished tween that stays
  // in the list.
  world.Step(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(world.tweens.ActiveCount(), 0u);
}

TEST(Tween, DrivesEveryValueType) {
  Stepped world;
  Vec2 v2{0, 10};
  Vec3 v3{1, 2, 3};
  Color color{0, 0, 0, 0};
  world.tweens.To(Getter(v2), Setter(v2), Vec2{10, 0}, 1.0f).SetEase(Ease::Linear);
  world.tweens.To(Getter(v3), Setter(v3), Vec3{3, 4, 5}, 1.0f).SetEase(Ease::Linear);
  world.tweens.To(Getter(color), Setter(color), Color{1, 0.5f, 0.25f, 1}, 1.0f)
      .SetEase(Ease::Linear);
  // Half of each component's way: v2 goes from (0, 10) to (5, 5), which also shows that one
  // component can rise while another falls.
  world.Step(30);
  EXPECT_NEAR(v2.x, 5, 1e-4);
  EXPECT_NEAR(v2.y, 5, 1e-4);
  EXPECT_NEAR(v3.x, 2, 1e-4);
  EXPECT_NEAR(v3.y, 3, 1e-4);
  EXPECT_NEAR(v3.z, 4, 1e-4);
  EXPECT_NEAR(color.r, 0.5f, 1e-4);
  EXPECT_NEAR(color.g, 0.25f, 1e-4);
  EXPECT_NEAR(color.b, 0.125f, 1e-4);
  EXPECT_NEAR(color.a, 0.5f, 1e-4);
  world.Step(30);
  EXPECT_EQ(color, (Color{1, 0.5f, 0.25f, 1}));
}

TEST(Tween, RotationTakesTheShortWayRound) {
  struct Case {
    float fromDeg;
    float toDeg;
    float halfwayDeg;  // modulo 360
  };
  // The difference is brought to the shorter turn before it is halved. 350 to 10 is +20, halfway
  // 360, or 0; 0 to 270 is -90, halfway -45, or 315; 720 to 10 is +10, halfway 725, or 5. For 180
  // to 0 both ways are equally long and the positive one gives 270.
  const Case cases[] = {
      {350, 10, 0}, {10, 350, 0}, {0, 90, 45},  {0, 270, 315},
      {720, 10, 5}, {-90, 90, 0}, {0, 180, 90}, {180, 0, 270},  // a half turn goes the positive way
  };
  for (const Case& c : cases) {
    Stepped world;
    // x and z make the same turn so they can be compared with each other, while y runs plainly
    // from 0 to 45.
    Vec3 eulerDeg{c.fromDeg, 0, c.fromDeg};
    const Vec3 endDeg{c.toDeg, 45, c.toDeg};
    world.tweens.RotateTo(Getter(eulerDeg), Setter(eulerDeg), endDeg, 1.0f).SetEase(Ease::Linear);
    world.Step(30);
    // fmod keeps the sign of its argument, so adding 360 and wrapping again brings -45 to 315.
    const float wrapped = std::fmod(std::fmod(eulerDeg.x, 360.0f) + 360.0f, 360.0f);
    // remainder gives the signed distance to the nearest multiple of 360, so 359.9999 counts as
    // close to 0 and not as a full turn away.
    const float fromHalfway = std::fabs(std::remainder(wrapped - c.halfwayDeg, 360.0f));
    EXPECT_NEAR(fromHalfway, 0, 1e-3) << c.fromDeg << " -> " << c.toDeg << " at " << eulerDeg.x;
    EXPECT_EQ(eulerDeg.x, eulerDeg.z);
    EXPECT_NEAR(eulerDeg.y, 22.5f, 1e-3);
    world.Step(30);
    // The end is the angle that was asked for, not an equivalent one: 350 to 10 must finish at 10,
    // although the turn itself leads to 370.
    EXPECT_EQ(eulerDeg, endDeg) << c.fromDeg << " -> " << c.toDeg;
  }
}

TEST(Tween, KillByTargetStopsMidwayWithoutCallbacks) {
  Stepped world;
  int card = 0;
  int other = 0;
  float a = 0, b = 0, c = 0;
  std::vector<std::string> completed;
  world.tweens.To(Getter(a), Setter(a), 1.0f, 1.0f).SetTarget(&card).OnComplete([&] {
    completed.push_back("a");
  });
  // Its 2 s delay means that it is still waiting when its target is killed, so waiting tweens are
  // covered too.
  world.tweens.To(Getter(b), Setter(b), 1.0f, 1.0f).SetTarget(&card).SetDelay(2.0f).OnComplete([&] {
    completed.push_back("b");
  });
  world.tweens.To(Getter(c), Setter(c), 1.0f, 1.0f).SetTarget(&other).OnComplete([&] {
    completed.push_back("c");
  });
  float untargeted = 0;
  world.tweens.To(Getter(untargeted), Setter(untargeted), 1.0f, 1.0f);
  world.tweens.Kill(nullptr);  // not a target: kills nothing
  world.Step(30);
  const float aMidway = a;
  ASSERT_GT(aMidway, 0.0f);
  ASSERT_LT(aMidway, 1.0f);

  world.tweens.Kill(&card);
  EXPECT_EQ(world.tweens.ActiveCount(), 2u);
  // 200 steps are over 3.3 s, more than the 3 s that b would have needed to finish had it
  // survived.
  world.Step(200);
  EXPECT_EQ(a, aMidway);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(untargeted, 1.0f);
  EXPECT_EQ(completed, std::vector<std::string>{"c"});
}

TEST(Tween, KillAllStopsEverything) {
  Stepped world;
  float a = 0, b = 0;
  bool completed = false;
  world.tweens.To(Getter(a), Setter(a), 1.0f, 1.0f).OnComplete([&] { completed = true; });
  world.tweens.To(Getter(b), Setter(b), 1.0f, 0.0f).SetDelay(0.5f);
  // 10 steps leave a partly moved and b still in its delay, so KillAll meets both states.
  world.Step(10);
  const float aBefore = a;
  world.tweens.KillAll();
  EXPECT_FALSE(world.tweens.HasActive());
  world.Step(100);
  EXPECT_EQ(a, aBefore);
  EXPECT_EQ(b, 0.0f);
  EXPECT_FALSE(completed);
}

TEST(Tween, HandleFollowsTheTween) {
  Stepped world;
  float a = 0, b = 0;
  EXPECT_FALSE(TweenHandle().IsActive());
  TweenHandle().Kill();  // an empty handle is harmless
  // Made through the static To and not through a manager, so nothing runs it and its handle is
  // inactive.
  EXPECT_FALSE(Tween::To(Getter(a), Setter(a), 1.0f, 1.0f).Handle().IsActive());

  // Starts as true, so the check below also fails if the callback never runs.
  bool activeInsideCallback = true;
  // Declared ahead of the assignment because the callback captures it by reference and reads it
  // once it has been filled in.
  TweenHandle first;
  first = world.tweens.To(Getter(a), Setter(a), 1.0f, 0.5f)
              .OnComplete([&] { activeInsideCallback = first.IsActive(); })
              .Handle();
  const TweenHandle second = world.tweens.To(Getter(b), Setter(b), 1.0f, 0.5f).Handle();
  EXPECT_NE(first.id(), second.id());
  EXPECT_TRUE(first.IsActive());  // active before its first update too

  world.Step(15);
  second.Kill();
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(first.IsActive());
  world.Step(15);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(activeInsideCallback);
  EXPECT_LT(b, 1.0f);
  second.Kill();  // killing twice is harmless
}

TEST(Tween, ActiveCountIncludesDelayedTweens) {
  Stepped world;
  float a = 0;
  EXPECT_FALSE(world.tweens.HasActive());
  // Both tweens write to the same variable; the second neither replaces nor ends the first.
  world.tweens.To(Getter(a), Setter(a), 1.0f, 0.5f).SetDelay(1.0f);
  world.tweens.To(Getter(a), Setter(a), 1.0f, 0.25f);
  EXPECT_EQ(world.tweens.ActiveCount(), 2u);
  world.Step(15);
  EXPECT_EQ(world.tweens.ActiveCount(), 1u);
  EXPECT_TRUE(world.tweens.HasActive());
  world.Step(75);
  EXPECT_FALSE(world.tweens.HasActive());
}

TEST(Tween, UnscaledTweensRunWhileTheGameIsPaused) {
  Stepped world;
  float scaled = 0, unscaled = 0;
  world.tweens.To(Getter(scaled), Setter(scaled), 1.0f, 1.0f).SetEase(Ease::Linear);
  world.tweens.To(Getter(unscaled), Setter(unscaled), 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUnscaledTime(true);
  world.Step(15);
  world.clock.SetTimeScale(0.0f);
  world.Step(30);
  EXPECT_NEAR(scaled, 0.25f, 1e-4);
  EXPECT_NEAR(unscaled, 0.75f, 1e-4);
  // At half speed 30 steps add 0.25 s of scaled time, taking 0.25 to 0.5. The unscaled tween gets
  // the full 0.5 s on top of 0.75 and stops at its end.
  world.clock.SetTimeScale(0.5f);
  world.Step(30);
  EXPECT_NEAR(scaled, 0.5f, 1e-4);
  EXPECT_EQ(unscaled, 1.0f);
}

TEST(Tween, CallbacksMayCreateAndKillDuringUpdate) {
  Stepped world;
  float a = 0, b = 0, c = 0, chained = 0;
  std::vector<std::string> events;
  TweenHandle later;
  // a ends first and, inside the same Update, kills c (not yet updated this step) and starts a
  // tween of its own.
  world.tweens.To(Getter(a), Setter(a), 1.0f, 0.25f).OnComplete([&] {
    events.push_back("a");
    later.Kill();
    world.tweens.To(Getter(chained), Setter(chained), 1.0f, 0.0f).OnComplete([&] {
      events.push_back("chained");
    });
    // Even a zero-duration tween made here must not run on the spot.
    EXPECT_EQ(chained, 0.0f);
  });
  world.tweens.To(Getter(b), Setter(b), 1.0f, 0.25f).OnComplete([&] { events.push_back("b"); });
  later = world.tweens.To(Getter(c), Setter(c), 1.0f, 0.25f)
              .OnComplete([&] { events.push_back("c"); })
              .Handle();
  world.Step(14);
  const float cBefore = c;
  world.Step();  // 0.25 s: a, b and c all end in this step
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(c, cBefore);     // killed before its turn: not touched
  EXPECT_EQ(chained, 0.0f);  // added during Update: runs from the next one
  world.Step();
  EXPECT_EQ(chained, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "chained"}));
}

TEST(Tween, CallbackMayKillAllIncludingTweensAddedThisUpdate) {
  Stepped world;
  float a = 0, b = 0, added = 0;
  // a was added first, so it completes first; its KillAll has to reach b, which is waiting for its
  // turn in this Update, as well as the tween created one line earlier.
  world.tweens.To(Getter(a), Setter(a), 1.0f, 0.0f).OnComplete([&] {
    world.tweens.To(Getter(added), Setter(added), 1.0f, 0.0f);
    world.tweens.KillAll();
  });
  world.tweens.To(Getter(b), Setter(b), 1.0f, 0.0f);
  world.Step(3);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(added, 0.0f);
  EXPECT_FALSE(world.tweens.HasActive());
}

TEST(Tween, CallbackMayReplaceItsOwnCompletion) {
  Stepped world;
  float a = 0;
  int runs = 0;
  Tween* tween = nullptr;
  tween = &world.tweens.To(Getter(a), Setter(a), 1.0f, 0.0f).OnComplete([&] {
    ++runs;
    // The old callback is still executing when its replacement is handed in, so the running
    // closure has to survive being replaced.
    tween->OnComplete([&] { runs += 100; });  // too late to matter, must not crash
  });
  world.Step(2);
  EXPECT_EQ(runs, 1);
}

TEST(Tween, UpdateFromInsideUpdateIsRefused) {
  Stepped world;
  float a = 0, b = 0;
  std::vector<std::string> errors;
  Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  world.tweens.To(Getter(a), Setter(a), 1.0f, 0.0f).OnComplete([&] {
    // If this nested call went through, its 10 s would finish b at once; b at 0.5 after 30 steps
    // shows that it had no effect.
    world.tweens.Update(10.0f, 10.0f);
  });
  world.tweens.To(Getter(b), Setter(b), 1.0f, 1.0f).SetEase(Ease::Linear);
  world.Step(30);
  // The sink captures the local errors vector, so the previous one must be back before the test
  // returns.
  Log::SetSink(std::move(previous));
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_NEAR(b, 0.5f, 1e-4);
}
}  // namespace
