/*
 * Runs a single tween through three states: waiting out its delay, started, finished. The
 * factories wrap a getter, a setter and an end value in a Track, and SeekTo drives that Track with
 * Begin once, Apply for steps short of the end and Finish once. SeekTo takes the total time since
 * the tween's own start, not a time step, so the caller has to keep the sum.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/TweenManager.h"

class Tween::Track {
 public:
  virtual ~Track() = default;
  // Reads the start value.
  virtual void Begin() = 0;
  virtual void Apply(float easedT) = 0;
  // Sets the end value exactly.
  virtual void Finish() = 0;
};

namespace {
// A NaN fails the comparison too and becomes 0.
float Sanitize(float sec) {
  return sec > 0.0f ? sec : 0.0f;
}

template <typename T>
class LerpTrack final : public Tween::Track {
 public:
  LerpTrack(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  void Begin() override { start_ = get_(); }
  void Apply(float easedT) override { set_(Lerp(start_, end_, easedT)); }
  void Finish() override { set_(end_); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
};

// Signed turn from a to b in degrees, in (-180, 180].
float ShortestTurnDeg(float fromDeg, float toDeg) {
  // fmod keeps the sign of the difference: 350 to 10 gives -340, which becomes 20, and 10 to 350
  // gives 340, which becomes -20.
  float d = std::fmod(toDeg - fromDeg, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

class RotationTrack final : public Tween::Track {
 public:
  RotationTrack(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 endDeg)
      : get_(std::move(get)), set_(std::move(set)), endDeg_(endDeg) {}
  // The turn is fixed once from the start angles, so later steps do not read the getter again and
  // cannot switch direction midway.
  void Begin() override {
    startDeg_ = get_();
    turnDeg_ = {ShortestTurnDeg(startDeg_.x, endDeg_.x), ShortestTurnDeg(startDeg_.y, endDeg_.y),
                ShortestTurnDeg(startDeg_.z, endDeg_.z)};
  }
  void Apply(float easedT) override { set_(startDeg_ + turnDeg_ * easedT); }
  // Sets the given angles instead of start plus turn, which for 350 to 10 would leave 370.
  void Finish() override { set_(endDeg_); }

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  Vec3 startDeg_;
  Vec3 turnDeg_;
  Vec3 endDeg_;
};
}  // namespace

void TweenHandle::Kill() const {
  if (manager_ != nullptr) manager_->KillId(id_);
}

bool TweenHandle::IsActive() const {
  return manager_ != nullptr && manager_->IsActiveId(id_);
}

Tween::Tween(std::unique_ptr<Track> track, float durationSec)
    : track_(std::move(track)), durationSec_(Sanitize(durationSec)) {}
// Defaulted here, where Track is a complete type, since unique_ptr needs that to delete it.
Tween::Tween(Tween&& other) noexcept = default;
Tween& Tween::operator=(Tween&& other) noexcept = default;
Tween::~Tween() = default;

Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float end,
                float durationSec) {
  return Tween(std::make_unique<LerpTrack<float>>(std::move(get), std::move(set), end),
               durationSec);
}

Tween Tween::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                float durationSec) {
  return Tween(std::make_unique<LerpTrack<Vec2>>(std::move(get), std::move(set), end), durationSec);
}

Tween Tween::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                float durationSec) {
  return Tween(std::make_unique<LerpTrack<Vec3>>(std::move(get), std::move(set), end), durationSec);
}

Tween Tween::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                float durationSec) {
  return Tween(std::make_unique<LerpTrack<Color>>(std::move(get), std::move(set), end),
               durationSec);
}

Tween Tween::RotateTo(std::function<Vec3()> getEulerDeg, std::function<void(Vec3)> setEulerDeg,
                      Vec3 endEulerDeg, float durationSec) {
  return Tween(
      std::make_unique<RotationTrack>(std::move(getEulerDeg), std::move(setEulerDeg), endEulerDeg),
      durationSec);
}

Tween Tween::Callback(std::function<void()> fn) {
  // With no track and no duration, SeekTo goes straight to its finishing branch and only runs the
  // callback.
  Tween tween(nullptr, 0.0f);
  tween.onComplete_ = std::move(fn);
  return tween;
}

Tween& Tween::SetEase(Ease ease) & {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float delaySec) & {
  delaySec_ = Sanitize(delaySec);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) & {
  onComplete_ = std::move(onComplete);
  return *this;
}

Tween& Tween::SetTarget(const void* target) & {
  target_ = target;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) & {
  unscaled_ = unscaled;
  return *this;
}

bool Tween::SeekTo(double localSec) {
  if (finished_) return true;
  if (localSec + kTimeEpsilonSec < delaySec_) return false;
  // Also runs when one large step jumps over the whole tween, so the start value is read before
  // Finish in that case too.
  if (!started_) {
    started_ = true;
    if (track_) track_->Begin();
  }
  const double runSec = localSec - delaySec_;
  if (runSec + kTimeEpsilonSec >= durationSec_) {
    // Set before the setter and the callback run, so that TweenManager::IsActiveId already reports
    // the tween as inactive to them.
    finished_ = true;
    if (track_) track_->Finish();
    // Moved out first: the callback may set a new one on this very tween.
    if (std::function<void()> fn = std::move(onComplete_)) fn();
    return true;
  }
  // The clamp is needed because the tolerance lets a tween start slightly early, with runSec just
  // below 0. With a delay of 1 and a duration of 2, localSec 2 gives t 0.5.
  const float t = static_cast<float>(std::clamp(runSec / durationSec_, 0.0, 1.0));
  track_->Apply(Evaluate(ease_, t));
  return false;
}
