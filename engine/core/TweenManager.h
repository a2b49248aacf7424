// Runs tweens and sequences. The manager owns every tween and sequence given to it and destroys
// it at the end of the Update in which it completes or is killed (the next Update, when killed
// between two); handles are weak.
// A Tween& or Sequence& it returns is for building and stays valid until the next Update.
//
// Each step the engine advances its Clock and calls Update(clock). Time is summed exactly: a
// step that crosses an item's end carries the rest of its time into the next items of a
// sequence, and a deadline counts as reached within kTimeEpsilonSec.
//
// Callbacks (and getters and setters) may create, kill or kill-all during Update. A kill takes
// effect at once: a killed tween is not touched again, a killed sequence stops mid-step. Tweens
// and sequences added during Update first run on the next one. An Update called from inside
// Update is refused (logged).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Takes the tween or sequence and runs it from the next Update.
  Tween& Add(Tween tween);
  Sequence& Add(Sequence sequence);

  // Tween::To / RotateTo, added. Ease kDefaultEase unless set.
  Tween& To(std::function<float()> get, std::function<void(float)> set, float end,
            float durationSec);
  Tween& To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float durationSec);
  Tween& To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float durationSec);
  Tween& To(std::function<Color()> get, std::function<void(Color)> set, Color end,
            float durationSec);
  Tween& RotateTo(std::function<Vec3()> getEulerDeg, std::function<void(Vec3)> setEulerDeg,
                  Vec3 endEulerDeg, float durationSec);
  // An empty sequence, owned by the manager; fill it before the next Update.
  Sequence& NewSequence();

  // Game-time animations advance by gameDtSec, unscaled ones by realDtSec.
  void Update(float gameDtSec, float realDtSec);
  void Update(const Clock& clock) { Update(clock.gameDt(), clock.realDt()); }

  // Stops, without completion callbacks and leaving values where they are, every tween with
  // this target and every sequence with this target or holding a tween with it. Kill(nullptr)
  // does nothing.
  void Kill(const void* target);
  void KillAll();

  // Tweens and sequences not yet completed or killed, including those still in their delay.
  std::size_t ActiveCount() const;
  bool HasActive() const { return ActiveCount() > 0; }

 private:
  friend class TweenHandle;

  struct Entry {
    std::uint64_t id;
    // Exactly one is set. Held by pointer so that they stay put while entries_ grows.
    std::unique_ptr<Tween> tween;
    std::unique_ptr<Sequence> sequence;
    double elapsedSec = 0;
    bool dead = false;
  };

  // Not dead and not finishing (a completion callback sees its own animation as inactive).
  static bool Live(const Entry& entry);
  void Step(float gameDtSec, float realDtSec);
  Entry* Find(std::uint64_t id);
  const Entry* Find(std::uint64_t id) const;
  void Kill(Entry& entry);
  void KillId(std::uint64_t id);
  bool IsActiveId(std::uint64_t id) const;

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  bool updating_ = false;
};
