/*
 * Moves each picture from file to texture through sets of ids that record how far it has come.
 * Request queues an id, Work decodes it to a surface, and Pump or Ensure takes the surface and
 * makes the texture on the calling thread. The queue, the decoded surfaces and the requested and
 * dropped sets are shared under mutex_; textures_, failed_ and the counters belong to the calling
 * thread. Folders must be registered before the first Request, since workers read files_ while
 * RegisterFolder fills it without the lock.
 */
#include "engine/sdl/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "common/Log.h"
#include "engine/core/AtlasFiles.h"
#include "engine/core/SpriteAtlas.h"

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureStore::~TextureStore() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that a worker about to wait cannot miss it. A decode under way still
    // finishes before join returns; what is left in the queue is not decoded.
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  for (auto& [id, surface] : decoded_) SDL_FreeSurface(surface);
  for (auto& [id, loaded] : textures_) SDL_DestroyTexture(loaded.texture);
}

bool TextureStore::RegisterFolder(SpriteAtlasRegistry& registry, const std::filesystem::path& dir) {
  IMG_Init(IMG_INIT_PNG);  // once here, before the worker decodes
  for (const std::string& name : AtlasFiles::Names(dir)) {
    std::string problem;
    const uint32_t id = AtlasFiles::Register(registry, dir, name, problem);
    if (!id) {
      error_ = problem;
      // Stops at the first broken atlas; those registered before it stay.
      return false;
    }
    files_[id] = dir / (name + ".png");
  }
  return true;
}

void TextureStore::Request(uint32_t atlasId) {
  if (Resident(atlasId) || !files_.count(atlasId) || failed_.count(atlasId)) return;
  {
    std::lock_guard lock(mutex_);
    // The worker will still deliver this id, so moving it back to requested_ avoids a second
    // decode.
    if (dropped_.erase(atlasId)) {  // still decoding: taken back
      requested_.insert(atlasId);
      return;
    }
    if (!requested_.insert(atlasId).second) return;
    queue_.push_back(atlasId);
    // The first request starts one worker. The second starts only when two pictures wait at once,
    // as 1 < min(2, 2).
    if (workers_.size() < std::min(kWorkers, queue_.size()))
      workers_.emplace_back([this] { Work(); });
  }
  wake_.notify_one();
}

bool TextureStore::Pending(uint32_t atlasId) const {
  std::lock_guard lock(mutex_);
  return requested_.count(atlasId) != 0;
}

bool TextureStore::Busy() const {
  std::lock_guard lock(mutex_);
  return !requested_.empty() || !dropped_.empty() || !decoded_.empty();
}

bool TextureStore::Decoded(uint32_t atlasId) const {
  std::lock_guard lock(mutex_);
  return std::any_of(decoded_.begin(), decoded_.end(),
                     [atlasId](const auto& d) { return d.first == atlasId; });
}

void TextureStore::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    const uint32_t id = queue_.front();
    queue_.pop_front();
    const std::filesystem::path file = files_.at(id);
    // Unlocked while decoding, so the calling thread can go on queueing and pumping.
    lock.unlock();
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    lock.lock();
    // A null surface is delivered as well; otherwise Ensure would wait forever for an unreadable
    // picture.
    decoded_.emplace_back(id, surface);
    done_.notify_all();
  }
}

int TextureStore::Pump(std::size_t most) {
  std::vector<std::pair<uint32_t, SDL_Surface*>> ready, dropped;
  {
    std::lock_guard lock(mutex_);
    for (auto it = decoded_.begin(); it != decoded_.end();) {
      const bool drop = dropped_.erase(it->first) != 0;
      // Dropped surfaces do not count towards the limit. With most at 1 and A, B (dropped) and C
      // decoded, A is made, B is freed and C stays for the next call.
      if (!drop && ready.size() >= most) {
        ++it;
        continue;
      }
      requested_.erase(it->first);
      (drop ? dropped : ready).push_back(*it);
      it = decoded_.erase(it);
    }
  }
  for (const auto& [id, surface] : dropped) SDL_FreeSurface(surface);
  int made = 0;
  for (const auto& [id, surface] : ready)
    if (MakeTexture(id, surface)) ++made;
  return made;
}

bool TextureStore::Ensure(uint32_t atlasId) {
  if (Resident(atlasId)) return true;
  auto file = files_.find(atlasId);
  if (file == files_.end() || failed_.count(atlasId)) return false;
  ++waits_;
  SDL_Surface* surface = nullptr;
  bool decodeHere = true;
  {
    std::unique_lock lock(mutex_);
    // An id is in at most one of the two sets. A dropped one is claimed back here, so its decode
    // is used instead of freed.
    if (requested_.count(atlasId) || dropped_.erase(atlasId)) {
      auto queued = std::find(queue_.begin(), queue_.end(), atlasId);
      if (queued != queue_.end()) {
        queue_.erase(queued);  // not started: quicker to decode it here than to wait in line
      } else {
        const auto decodedAt = [&] {
          return std::find_if(decoded_.begin(), decoded_.end(),
                              [&](const auto& d) { return d.first == atlasId; });
        };
        // Not in the queue, so a worker has it or has finished it; in the latter case this returns
        // at once.
        done_.wait(lock, [&] { return decodedAt() != decoded_.end(); });
        auto it = decodedAt();
        surface = it->second;
        decoded_.erase(it);
        decodeHere = false;
      }
      requested_.erase(atlasId);
    }
  }
  if (decodeHere) surface = IMG_Load(file->second.string().c_str());
  return MakeTexture(atlasId, surface);
}

// Takes over the surface and frees it. An unreadable picture goes into failed_, after which
// Request and Ensure refuse it; a failed texture creation does not, so it can be tried again.
bool TextureStore::MakeTexture(uint32_t atlasId, SDL_Surface* surface) {
  if (!surface) {
    failed_.insert(atlasId);
    auto file = files_.find(atlasId);
    error_ = "cannot load " +
             (file == files_.end() ? std::string("a picture") : file->second.string()) + ": " +
             IMG_GetError();
    Log::Warning(error_);
    return false;
  }
  const bool made = SetTexture(atlasId, surface);
  SDL_FreeSurface(surface);
  return made;
}

void TextureStore::Unload(uint32_t atlasId) {
  // Atlases made in code have no file to be read from again, so they are left alone.
  if (!files_.count(atlasId)) return;
  {
    std::lock_guard lock(mutex_);
    if (requested_.erase(atlasId)) {
      // Not yet a texture: a queued decode is dropped, one under way is freed when it is done.
      auto queued = std::find(queue_.begin(), queue_.end(), atlasId);
      if (queued != queue_.end())
        queue_.erase(queued);
      else
        dropped_.insert(atlasId);
    }
  }
  auto it = textures_.find(atlasId);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second.texture);
  bytes_ -= it->second.bytes;
  textures_.erase(it);
}

bool TextureStore::SetTexture(uint32_t atlasId, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The old texture goes only once the new one exists, so a failure keeps the old picture. Its
  // bytes are taken off first to keep the total right.
  if (auto it = textures_.find(atlasId); it != textures_.end()) {
    SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
  }
  // Widened before multiplying, so a large sheet does not overflow int; 1024 x 512 counts as
  // 2097152 bytes.
  const std::size_t bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
  textures_[atlasId] = {texture, bytes};
  bytes_ += bytes;
  return true;
}

SDL_Texture* TextureStore::Texture(uint32_t atlasId) const {
  auto it = textures_.find(atlasId);
  // Null until the texture is made; this does not start a load.
  return it == textures_.end() ? nullptr : it->second.texture;
}
