/*
 * Keeps tweens and sequences in one list in the order they were added and advances them together.
 * Update first lets Step feed the live entries their total elapsed time, then sweeps out the
 * entries marked dead. Kills and completions only set flags, so the list does not shrink during
 * Step, and handles find their entry by id.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

Tween& TweenManager::Add(Tween tween) {
  // Held on the heap, so the returned reference and the pointer used in Step survive growth of
  // entries_.
  auto owned = std::make_unique<Tween>(std::move(tween));
  owned->handle_ = TweenHandle(this, nextId_);
  Tween& added = *owned;
  entries_.push_back({nextId_++, std::move(owned), nullptr});
  return added;
}

Sequence& TweenManager::Add(Sequence sequence) {
  auto owned = std::make_unique<Sequence>(std::move(sequence));
  owned->handle_ = TweenHandle(this, nextId_);
  Sequence& added = *owned;
  entries_.push_back({nextId_++, nullptr, std::move(owned)});
  return added;
}

Tween& TweenManager::To(std::function<float()> get, std::function<void(float)> set, float end,
                        float durationSec) {
  return Add(Tween::To(std::move(get), std::move(set), end, durationSec));
}

Tween& TweenManager::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                        float durationSec) {
  return Add(Tween::To(std::move(get), std::move(set), end, durationSec));
}

Tween& TweenManager::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                        float durationSec) {
  return Add(Tween::To(std::move(get), std::move(set), end, durationSec));
}

Tween& TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                        float durationSec) {
  return Add(Tween::To(std::move(get), std::move(set), end, durationSec));
}

Tween& TweenManager::RotateTo(std::function<Vec3()> getEulerDeg,
                              std::function<void(Vec3)> setEulerDeg, Vec3 endEulerDeg,
                              float durationSec) {
  return Add(
      Tween::RotateTo(std::move(getEulerDeg), std::move(setEulerDeg), endEulerDeg, durationSec));
}

Sequence& TweenManager::NewSequence() {
  return Add(Sequence());
}

void TweenManager::Update(float gameDtSec, float realDtSec) {
  if (updating_) {
    Log::Error("TweenManager::Update called from inside Update; ignored");
    return;
  }
  // Clears the flag on the way out even if a callback throws; otherwise later calls to Update
  // would be refused.
  struct Updating {
    bool& flag;
    explicit Updating(bool& f) : flag(f) { flag = true; }
    ~Updating() { flag = false; }
  };
  {
    const Updating updating(updating_);
    Step(gameDtSec, realDtSec);
  }
  // Destroyed after leaving entries_, so that a destructor of a callback's capture may use
  // the manager.
  std::vector<Entry> done;
  // Stable, so the survivors keep the order they were added in, which is the order Step runs them.
  auto firstDead = std::stable_partition(entries_.begin(), entries_.end(),
                                         [](const Entry& entry) { return !entry.dead; });
  done.assign(std::make_move_iterator(firstDead), std::make_move_iterator(entries_.end()));
  entries_.erase(firstDead, entries_.end());
}

void TweenManager::Step(float gameDtSec, float realDtSec) {
  // A negative or NaN step counts as 0, so elapsed time cannot run backwards.
  const double gameStepSec = gameDtSec > 0.0f ? gameDtSec : 0.0;
  const double realStepSec = realDtSec > 0.0f ? realDtSec : 0.0;
  // By index and only up to the current count: callbacks may append (those wait for the next
  // Update) and nothing is erased until the loop is over.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].dead) continue;
    // Pointers to the owned objects are taken instead of a reference to the entry, because a
    // callback that adds an animation may reallocate entries_.
    Tween* tween = entries_[i].tween.get();
    Sequence* sequence = entries_[i].sequence.get();
    const bool unscaled = tween != nullptr ? tween->unscaledTime() : sequence->unscaledTime();
    const double elapsedSec = entries_[i].elapsedSec += unscaled ? realStepSec : gameStepSec;
    const bool finished =
        tween != nullptr ? tween->SeekTo(elapsedSec) : sequence->SeekTo(elapsedSec);
    if (finished) entries_[i].dead = true;
  }
}

bool TweenManager::Live(const Entry& entry) {
  if (entry.dead) return false;
  // finished_ is checked because Tween::SeekTo sets it before its callback, while dead is set only
  // after SeekTo returns.
  return entry.tween ? !entry.tween->finished_ : !entry.sequence->finished_;
}

TweenManager::Entry* TweenManager::Find(std::uint64_t id) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [id](const Entry& entry) { return entry.id == id; });
  return it == entries_.end() ? nullptr : &*it;
}

const TweenManager::Entry* TweenManager::Find(std::uint64_t id) const {
  return const_cast<TweenManager*>(this)->Find(id);
}

// Only marks the entry; the sweep in Update destroys it. The sequence gets its own flag because it
// has no access to the entry while its SeekTo is running.
void TweenManager::Kill(Entry& entry) {
  entry.dead = true;
  if (entry.sequence) entry.sequence->killed_ = true;
}

void TweenManager::Kill(const void* target) {
  // Null is the default target, so matching it would stop the tweens that never had one set.
  if (target == nullptr) return;
  for (Entry& entry : entries_) {
    if (entry.dead) continue;
    const bool hit = entry.tween ? entry.tween->target() == target : entry.sequence->Holds(target);
    if (hit) Kill(entry);
  }
}

void TweenManager::KillAll() {
  for (Entry& entry : entries_) Kill(entry);
}

void TweenManager::KillId(std::uint64_t id) {
  // An id whose entry was already swept out finds nothing, which makes a late Kill through a
  // handle a no-op.
  if (Entry* entry = Find(id)) Kill(*entry);
}

bool TweenManager::IsActiveId(std::uint64_t id) const {
  const Entry* entry = Find(id);
  return entry != nullptr && Live(*entry);
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), Live));
}
