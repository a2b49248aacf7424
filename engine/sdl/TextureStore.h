// Atlas textures by atlas id: made from pixels generated in code, or read from the atlas
// folder when first needed. Pictures are decoded on a worker thread (Request) and turned into
// textures on the calling thread (Pump, or Ensure, which waits when the picture is not ready).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
class SpriteAtlasRegistry;

class TextureStore {
 public:
  static constexpr std::size_t kWorkers = 2;

  // The renderer may come later: pictures can be decoded before the window opens.
  explicit TextureStore(SDL_Renderer* renderer = nullptr);
  void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Registers every atlas of the folder (indexes only, no picture is read); false with error()
  // set for a broken atlas.
  bool RegisterFolder(SpriteAtlasRegistry& registry, const std::filesystem::path& dir);
  // Starts decoding a registered atlas's picture off this thread; nothing when it is loaded or
  // on its way.
  void Request(uint32_t atlasId);
  // Makes textures of at most `most` of the pictures decoded so far (one large sheet is a
  // frame's worth of uploading); returns how many.
  int Pump(std::size_t most);
  // Makes the atlas's texture now if it is not there, waiting for its decode; false with
  // error() set when the picture cannot be read (atlases made in code are always there).
  bool Ensure(uint32_t atlasId);
  // Frees the texture of an atlas read from its file; it is read again when next needed.
  void Unload(uint32_t atlasId);
  bool Resident(uint32_t atlasId) const { return textures_.count(atlasId) != 0; }
  // Requested and neither made nor failed yet.
  bool Pending(uint32_t atlasId) const;
  // Decoded and waiting for Pump or Ensure to make it a texture.
  bool Decoded(uint32_t atlasId) const;
  // Some picture is asked for and not yet a texture (or dropped and still decoding).
  bool Busy() const;

  // Uses a surface made in code as the texture of an already registered atlas (takes a copy).
  bool SetTexture(uint32_t atlasId, SDL_Surface* surface);
  SDL_Texture* Texture(uint32_t atlasId) const;
  // Bytes of pixels of the textures alive (4 per pixel).
  std::size_t textureBytes() const { return bytes_; }
  // Decodes that had to be waited for, or done on this thread, by Ensure.
  uint64_t waits() const { return waits_; }
  const std::string& error() const { return error_; }

 private:
  void Work();
  bool MakeTexture(uint32_t atlasId, SDL_Surface* surface);

  SDL_Renderer* renderer_;
  struct Loaded {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
  };
  std::unordered_map<uint32_t, Loaded> textures_;
  std::unordered_map<uint32_t, std::filesystem::path> files_;  // atlases read from a file
  std::size_t bytes_ = 0;
  uint64_t waits_ = 0;
  std::unordered_set<uint32_t> failed_;  // pictures that could not be read
  std::string error_;

  // Shared with the worker, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<uint32_t> queue_;
  std::unordered_set<uint32_t> requested_;  // queued, decoding or decoded, not yet a texture
  std::unordered_set<uint32_t> dropped_;    // unloaded while decoding: freed when done
  std::vector<std::pair<uint32_t, SDL_Surface*>> decoded_;  // null: unreadable
  bool stop_ = false;
  std::vector<std::thread> workers_;  // started as pictures are first asked for
};
