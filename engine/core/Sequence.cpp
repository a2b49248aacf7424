/*
 * Builder calls place tweens on a timeline: durationSec_ is the end of the latest item and
 * lastStartSec_ the point where Join puts the next one. SeekTo takes the total time elapsed rather
 * than a step, and its first call sorts the items and closes the timeline to further building.
 * From then on it moves each item that has been reached and has not finished to its own local
 * time, and runs onComplete_ at the end.
 */
#include "engine/core/Sequence.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/Log.h"
#include "engine/core/Clock.h"

namespace {
// Negative and NaN times become 0.
double Sanitize(float sec) {
  return sec > 0.0f ? sec : 0.0;
}
}  // namespace

Sequence::Sequence() = default;
Sequence::Sequence(Sequence&& other) noexcept = default;
Sequence& Sequence::operator=(Sequence&& other) noexcept = default;
Sequence::~Sequence() = default;

bool Sequence::Building(const char* call) const {
  if (!started_) return true;
  Log::Warning(std::string("Sequence::") + call + " after the sequence started; ignored");
  return false;
}

// The length grows only when the tween ends later than everything so far: with length 2, a span of
// 1 leaves it at 2 when started at 0.5 and makes it 2.5 when started at 1.5.
void Sequence::Add(double startSec, Tween tween) {
  durationSec_ = std::max(durationSec_, startSec + tween.spanSec());
  items_.push_back({startSec, std::move(tween)});
}

Sequence& Sequence::Append(Tween tween) {
  if (!Building("Append")) return *this;
  lastStartSec_ = durationSec_;
  Add(durationSec_, std::move(tween));
  return *this;
}

// The interval adds no item, only length. After a tween of 1 s and an interval of 0.5 s, Join
// starts at 1 and Append at 1.5.
Sequence& Sequence::AppendInterval(float intervalSec) {
  if (!Building("AppendInterval")) return *this;
  lastStartSec_ = durationSec_;
  durationSec_ += Sanitize(intervalSec);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (!Building("AppendCallback")) return *this;
  lastStartSec_ = durationSec_;
  Add(durationSec_, Tween::Callback(std::move(callback)));
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (!Building("Join")) return *this;
  Add(lastStartSec_, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float atSec, Tween tween) {
  if (!Building("Insert")) return *this;
  lastStartSec_ = Sanitize(atSec);
  Add(lastStartSec_, std::move(tween));
  return *this;
}

Sequence& Sequence::PrependInterval(float intervalSec) {
  if (!Building("PrependInterval")) return *this;
  const double shiftSec = Sanitize(intervalSec);
  for (Item& item : items_) item.startSec += shiftSec;
  // The Join point moves along, so a following Join still lines up with the same item.
  lastStartSec_ += shiftSec;
  durationSec_ += shiftSec;
  return *this;
}

Sequence& Sequence::SetDelay(float delaySec) {
  if (Building("SetDelay")) delaySec_ = static_cast<float>(Sanitize(delaySec));
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> onComplete) {
  onComplete_ = std::move(onComplete);
  return *this;
}

Sequence& Sequence::SetTarget(const void* target) {
  target_ = target;
  return *this;
}

Sequence& Sequence::SetUnscaledTime(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

bool Sequence::Holds(const void* target) const {
  // Without this, a null key would match a sequence or tween that has no target.
  if (target == nullptr) return false;
  if (target_ == target) return true;
  return std::any_of(items_.begin(), items_.end(),
                     [target](const Item& item) { return item.tween.target() == target; });
}

bool Sequence::SeekTo(double elapsedSec) {
  if (finished_ || killed_) return true;
  if (!started_) {
    started_ = true;
    // Items run in order of start time; equal starts keep the order they were added in.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.startSec < b.startSec; });
  }
  // With a delay of 1, an elapsed time of 1.4 is 0.4 on the timeline.
  const double localSec = elapsedSec - delaySec_;
  if (localSec + kTimeEpsilonSec < 0) return false;
  // At the end every item is brought exactly to its own end, whatever the rounding.
  const bool reachedEnd = localSec + kTimeEpsilonSec >= durationSec_;
  for (Item& item : items_) {
    // Skipped rather than ending the loop: a long early item may still be running after a later,
    // shorter one has finished.
    if (item.finished) continue;
    // Items are sorted by start, so the rest have not been reached either. At the end this test is
    // bypassed, so that rounding cannot leave an item out.
    if (!reachedEnd && item.startSec > localSec + kTimeEpsilonSec) break;
    item.finished = item.tween.SeekTo(reachedEnd ? item.tween.spanSec() : localSec - item.startSec);
    // The item may have run a callback that killed this sequence; the remaining items and
    // onComplete_ must then not run.
    if (killed_) return true;
  }
  if (!reachedEnd) return false;
  // Set before the callback, so a SeekTo made from inside it returns at once. The function is
  // moved out and runs a single time.
  finished_ = true;
  if (std::function<void()> fn = std::move(onComplete_)) fn();
  return true;
}
