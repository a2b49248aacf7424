// The card pictures kept loaded: the few drawn lately and the ones asked for ahead of their
// first frame, at most `capacity` of them once a frame is done (those drawn in the frame
// being made are always kept). Loading and freeing are the platform's, behind Loader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_set>

class PictureCache {
 public:
  class Loader {
   public:
    virtual ~Loader() = default;
    virtual void Prefetch(uint32_t atlasId) = 0;  // starts loading; ready some frames later
    virtual bool Load(uint32_t atlasId) = 0;      // ready now (waits for a prefetch under way)
    virtual void Free(uint32_t atlasId) = 0;      // also drops a prefetch under way
  };

  PictureCache(Loader& loader, std::size_t capacity) : loader_(loader), capacity_(capacity) {}

  // A card was dealt with this picture: it starts loading now.
  void Want(uint32_t atlasId);
  // The picture is drawn in the frame being made: loaded now if it is not; false when it
  // cannot be.
  bool Use(uint32_t atlasId);
  // The frame is over (drawn or not): pictures beyond the capacity go, the least lately wanted
  // or used first.
  void EndFrame();

  bool Holds(uint32_t atlasId) const;
  std::size_t size() const { return order_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  void Touch(uint32_t atlasId);
  void Trim(uint32_t keep);  // keep: the one just wanted

  Loader& loader_;
  std::size_t capacity_;
  std::list<uint32_t> order_;               // most lately touched first
  std::unordered_set<uint32_t> loaded_;     // Load answered yes since it was last freed
  std::unordered_set<uint32_t> usedFrame_;  // drawn in the frame being made
};
