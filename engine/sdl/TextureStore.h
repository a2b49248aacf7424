// Atlas textures by atlas id: loaded from PNG files or made from pixels generated in code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
class SpriteAtlasRegistry;

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Loads "<dir>/<name>.png" and its index "<dir>/<name>.atlas" into the registry and a
  // texture; returns the atlas id, 0 with error() set on failure.
  uint32_t LoadAtlas(SpriteAtlasRegistry& registry, const std::filesystem::path& dir,
                     const std::string& name);
  // Uses a surface made in code as the texture of an already registered atlas (takes a copy).
  bool SetTexture(uint32_t atlasId, SDL_Surface* surface);
  SDL_Texture* Texture(uint32_t atlasId) const;
  const std::string& error() const { return error_; }

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<uint32_t, SDL_Texture*> textures_;
  std::string error_;
};
