// A tween drives one value from where it stands when the tween starts to an end value, through
// a getter and a setter. Build one with Tween::To / Tween::RotateTo and hand it to a
// TweenManager (which runs it) or to a Sequence; TweenManager::To does both in one call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ease.h"
#include "engine/core/Math.h"

class TweenManager;

// Weak reference to a tween or sequence owned by a TweenManager, by id. Inactive once the
// animation completes or is killed; an id is never reused. Must not outlive its manager.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Stops the animation where it is, without its completion callback. No-op when inactive.
  void Kill() const;
  bool IsActive() const;
  std::uint64_t id() const { return id_; }

 private:
  friend class TweenManager;
  TweenHandle(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}

  TweenManager* manager_ = nullptr;
  std::uint64_t id_ = 0;
};

class Tween {
 public:
  // Reads, drives and sets the value; the kinds are defined in Tween.cpp.
  class Track;

  // The start value is read from get when the tween starts (after its delay), not here.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end,
                  float durationSec);
  static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                  float durationSec);
  static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                  float durationSec);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                  float durationSec);
  // Euler angles in degrees. Each angle turns the short way round (350 -> 10 passes 360, not
  // 180; a half turn goes the positive way), so values on the way may leave [0, 360); the end
  // is set exactly as given.
  static Tween RotateTo(std::function<Vec3()> getEulerDeg, std::function<void(Vec3)> setEulerDeg,
                        Vec3 endEulerDeg, float durationSec);

  Tween(Tween&& other) noexcept;
  Tween& operator=(Tween&& other) noexcept;
  ~Tween();

  // Builders: set before the tween's first update. Negative times count as 0. Each also works
  // on a temporary, as in sequence.Append(Tween::To(...).SetEase(Ease::Linear)).
  Tween& SetEase(Ease ease) &;
  Tween&& SetEase(Ease ease) && { return std::move(SetEase(ease)); }
  Tween& SetDelay(float delaySec) &;
  Tween&& SetDelay(float delaySec) && { return std::move(SetDelay(delaySec)); }
  // Runs once, right after the end value is set. Not run when the tween is killed.
  Tween& OnComplete(std::function<void()> onComplete) &;
  Tween&& OnComplete(std::function<void()> onComplete) && {
    return std::move(OnComplete(std::move(onComplete)));
  }
  // Key for TweenManager::Kill(target), usually the object whose value is driven.
  Tween& SetTarget(const void* target) &;
  Tween&& SetTarget(const void* target) && { return std::move(SetTarget(target)); }
  // Real time instead of game time (keeps running while the game is paused). Ignored inside
  // a sequence, which has its own setting.
  Tween& SetUnscaledTime(bool unscaled) &;
  Tween&& SetUnscaledTime(bool unscaled) && { return std::move(SetUnscaledTime(unscaled)); }

  Ease ease() const { return ease_; }
  float durationSec() const { return durationSec_; }
  float delaySec() const { return delaySec_; }
  const void* target() const { return target_; }
  bool unscaledTime() const { return unscaled_; }
  // Empty unless the tween is owned by a manager.
  TweenHandle Handle() const { return handle_; }

 private:
  friend class Sequence;
  friend class TweenManager;

  Tween(std::unique_ptr<Track> track, float durationSec);
  // A zero-length step that only runs onComplete; the callbacks of a sequence.
  static Tween Callback(std::function<void()> fn);

  double spanSec() const { return static_cast<double>(delaySec_) + durationSec_; }
  // Moves to localSec after this tween's own start (delay included): starts it when the delay
  // is over, applies the eased value, and on reaching the end sets the end value and runs the
  // completion callback. True once finished.
  bool SeekTo(double localSec);

  std::unique_ptr<Track> track_;
  std::function<void()> onComplete_;
  Ease ease_ = kDefaultEase;
  float durationSec_ = 0;
  float delaySec_ = 0;
  const void* target_ = nullptr;
  bool unscaled_ = false;
  bool started_ = false;
  bool finished_ = false;
  TweenHandle handle_;
};
