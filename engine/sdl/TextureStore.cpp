#include "engine/sdl/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/core/SpriteAtlas.h"

TextureStore::~TextureStore() {
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
}

uint32_t TextureStore::LoadAtlas(SpriteAtlasRegistry& registry, const std::filesystem::path& dir,
                                 const std::string& name) {
  const std::filesystem::path png = dir / (name + ".png");
  const std::filesystem::path index = dir / (name + ".atlas");
  SDL_Surface* surface = IMG_Load(png.string().c_str());
  if (!surface) {
    error_ = "cannot load " + png.string() + ": " + IMG_GetError();
    return 0;
  }
  std::ifstream in(index);
  if (!in) {
    SDL_FreeSurface(surface);
    error_ = "cannot read " + index.string();
    return 0;
  }
  std::ostringstream text;
  text << in.rdbuf();
  uint32_t id = 0;
  try {
    id = registry.AddAtlas(name, surface->w, surface->h, text.str());
  } catch (const std::exception& e) {
    SDL_FreeSurface(surface);
    error_ = e.what();
    return 0;
  }
  const bool ok = SetTexture(id, surface);
  SDL_FreeSurface(surface);
  return ok ? id : 0;
}

bool TextureStore::SetTexture(uint32_t atlasId, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (auto it = textures_.find(atlasId); it != textures_.end()) SDL_DestroyTexture(it->second);
  textures_[atlasId] = texture;
  return true;
}

SDL_Texture* TextureStore::Texture(uint32_t atlasId) const {
  auto it = textures_.find(atlasId);
  return it == textures_.end() ? nullptr : it->second;
}
