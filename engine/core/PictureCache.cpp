/*
 * Decides which pictures stay loaded, by how recently they were wanted or used. order_ lists
 * prefetched and loaded pictures alike, while loaded_ marks those Load has confirmed, so the first
 * Use after a Want still calls Load.
 */
#include "engine/core/PictureCache.h"

#include <algorithm>

bool PictureCache::Holds(uint32_t atlasId) const {
  return std::find(order_.begin(), order_.end(), atlasId) != order_.end();
}

void PictureCache::Touch(uint32_t atlasId) {
  order_.remove(atlasId);
  order_.push_front(atlasId);
}

void PictureCache::Want(uint32_t atlasId) {
  if (!atlasId) return;
  // Asked before Touch, which would make the answer true.
  const bool held = Holds(atlasId);
  Touch(atlasId);
  Trim(atlasId);  // room first, then the new one's load
  if (!held) loader_.Prefetch(atlasId);
}

bool PictureCache::Use(uint32_t atlasId) {
  if (!atlasId) return false;
  Touch(atlasId);
  usedFrame_.insert(atlasId);
  if (loaded_.count(atlasId)) return true;
  if (!loader_.Load(atlasId)) {
    // A failed picture leaves no entry, so the next Use tries again.
    order_.remove(atlasId);
    usedFrame_.erase(atlasId);
    return false;
  }
  loaded_.insert(atlasId);
  return true;
}

void PictureCache::EndFrame() {
  usedFrame_.clear();
  Trim(0);
}

// With capacity 2, order C, B, A and A used this frame, A is skipped and B is freed. Id 0 is never
// stored, so passing it protects nothing.
void PictureCache::Trim(uint32_t keep) {
  // From the least lately touched end; a picture of the frame being made stays.
  for (auto it = order_.end(); order_.size() > capacity_ && it != order_.begin();) {
    --it;
    if (usedFrame_.count(*it) || *it == keep) continue;
    loader_.Free(*it);
    loaded_.erase(*it);
    it = order_.erase(it);
  }
}
