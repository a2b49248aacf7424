// A timeline of tweens, waits and callbacks. Build it, then hand it to a TweenManager
// (TweenManager::NewSequence makes one already owned). Times are seconds from the sequence's
// start, after its own delay. Build before its first update: later builder calls are ignored.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Tween.h"

class Sequence {
 public:
  Sequence();
  Sequence(Sequence&& other) noexcept;
  Sequence& operator=(Sequence&& other) noexcept;
  ~Sequence();

  // Adds the tween after everything already in the sequence. A tween in a sequence starts
  // (reads its start value) when the sequence reaches it; its own delay counts as part of it.
  Sequence& Append(Tween tween);
  Sequence& AppendInterval(float intervalSec);
  // Callbacks due at the same time run in the order they were added.
  Sequence& AppendCallback(std::function<void()> callback);
  // Starts the tween together with the item added last (by Append, AppendInterval,
  // AppendCallback or Insert); at 0 in an empty sequence.
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSec, Tween tween);
  // Moves everything already in the sequence later by intervalSec.
  Sequence& PrependInterval(float intervalSec);
  // Wait before the whole sequence starts.
  Sequence& SetDelay(float delaySec);
  // Runs once when every item is done. Not run when the sequence is killed.
  Sequence& OnComplete(std::function<void()> onComplete);
  // Key for TweenManager::Kill(target). Kill(target) also stops a sequence holding a tween
  // with that target, so that nothing here touches an object after it is gone.
  Sequence& SetTarget(const void* target);
  // Real time instead of game time, for the sequence and everything in it.
  Sequence& SetUnscaledTime(bool unscaled);

  // Length without the start delay.
  double durationSec() const { return durationSec_; }
  float delaySec() const { return delaySec_; }
  const void* target() const { return target_; }
  bool unscaledTime() const { return unscaled_; }
  // Empty unless the sequence is owned by a manager.
  TweenHandle Handle() const { return handle_; }

 private:
  friend class TweenManager;

  struct Item {
    double startSec;
    Tween tween;
    bool finished = false;
  };

  bool Building(const char* call) const;
  void Add(double startSec, Tween tween);
  bool Holds(const void* target) const;
  // Moves to elapsedSec since the sequence was first updated (its delay included). Returns true
  // once finished or killed; killed_ is checked after every item so that a kill from a
  // callback stops the rest at once.
  bool SeekTo(double elapsedSec);

  std::vector<Item> items_;
  std::function<void()> onComplete_;
  double durationSec_ = 0;
  double lastStartSec_ = 0;
  float delaySec_ = 0;
  const void* target_ = nullptr;
  bool unscaled_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  TweenHandle handle_;
};
