#include "engine/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SpriteAtlas.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"

namespace {
Uint8 Byte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void Renderer::ApplyClip(const ClipRect& clip) {
  if (clip.enabled) {
    const SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                     static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
    SDL_RenderSetClipRect(renderer_, &r);
    clipOn_ = true;
  } else if (clipOn_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
  }
}

Renderer::~Renderer() {
  for (Target& t : targets_)
    if (t.texture) SDL_DestroyTexture(t.texture);
}

void Renderer::DrawItems(const std::vector<DrawItem>& items) {
  for (const DrawItem& item : items) {
    if (item.color.a <= 0.0f) continue;
    ApplyClip(item.clip);
    if (item.kind == DrawItem::Kind::Quad) {
      DrawQuad(item);
    } else {
      DrawText(item);
    }
  }
  ApplyClip({});
}

void Renderer::DrawComposed(const DrawList& list) {
  if (targets_.size() < list.composed.size()) targets_.resize(list.composed.size());
  for (std::size_t i = 0; i < list.composed.size(); ++i) {
    const DrawList::Composed& c = list.composed[i];
    Target& t = targets_[i];
    if (!t.texture || t.w != c.widthPx || t.h != c.heightPx) {
      if (t.texture) SDL_DestroyTexture(t.texture);
      t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    c.widthPx, c.heightPx);
      t.w = c.widthPx;
      t.h = c.heightPx;
      t.drawn.clear();
      if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    if (!t.texture) continue;
    if (t.drawn == c.items) continue;  // the same picture as last frame
    t.drawn = c.items;
    ++composedRenders_;
    SDL_SetRenderTarget(renderer_, t.texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    DrawItems(c.items);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
}

void Renderer::Draw(const DrawList& list, bool present) {
  DrawComposed(list);
  const Color& bg = list.clearColor;
  if (viewport_.w > 0) {
    constexpr float kBarShade = 0.55f;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r * kBarShade), Byte(bg.g * kBarShade),
                           Byte(bg.b * kBarShade), 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect area{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_RenderSetViewport(renderer_, &area);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
  } else {
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
  }
  DrawItems(list.items);
  if (present) SDL_RenderPresent(renderer_);
  text_.EndFrame();
}

void Renderer::DrawQuad(const DrawItem& item) {
  SDL_Texture* texture = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (item.sprite.atlasId >= kComposedAtlasBase) {
    const std::size_t index = item.sprite.atlasId - kComposedAtlasBase;
    if (index >= targets_.size() || !targets_[index].texture) return;
    texture = targets_[index].texture;
  } else if (item.sprite) {
    texture = textures_.Texture(item.sprite.atlasId);
    const AtlasInfo* atlas = atlases_.Atlas(item.sprite.atlasId);
    if (!texture || !atlas) return;
    const float tw = static_cast<float>(atlas->textureWidth),
                th = static_cast<float>(atlas->textureHeight);
    u0 = item.srcX / tw;
    v0 = item.srcY / th;
    u1 = (item.srcX + item.srcW) / tw;
    v1 = (item.srcY + item.srcH) / th;
  }
  const SDL_Color c{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
  if (texture && CopyAxisAligned(item, texture, c)) return;
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {v0, v0, v1, v1};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = {item.corners[i].x, item.corners[i].y};
    vertices[i].color = c;
    vertices[i].tex_coord = {us[i], vs[i]};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

// An unturned quad (flips allowed) is a plain copy: far cheaper than two triangles, above all
// on the software renderer.
bool Renderer::CopyAxisAligned(const DrawItem& item, SDL_Texture* texture, const SDL_Color& c) {
  const Vec2* p = item.corners;
  constexpr float kEps = 0.01f;
  const auto same = [](float a, float b) { return std::fabs(a - b) < kEps; };
  if (!same(p[0].y, p[1].y) || !same(p[2].y, p[3].y) || !same(p[0].x, p[3].x) ||
      !same(p[1].x, p[2].x))
    return false;
  const float w = p[1].x - p[0].x, h = p[3].y - p[0].y;
  if (std::fabs(w) < kEps || std::fabs(h) < kEps) return true;  // nothing to draw
  int flip = SDL_FLIP_NONE;
  if (w < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (h < 0) flip |= SDL_FLIP_VERTICAL;
  const SDL_FRect dst{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(w),
                      std::fabs(h)};
  SDL_Rect src;
  const SDL_Rect* srcPtr = nullptr;
  if (item.srcW > 0 && item.srcH > 0) {
    src = {static_cast<int>(std::lround(item.srcX)), static_cast<int>(std::lround(item.srcY)),
           std::max(1, static_cast<int>(std::lround(item.srcW))),
           std::max(1, static_cast<int>(std::lround(item.srcH)))};
    srcPtr = &src;
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(renderer_, texture, srcPtr, &dst);
  else
    SDL_RenderCopyExF(renderer_, texture, srcPtr, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void Renderer::DrawText(const DrawItem& item) {
  const int wrap = item.wrap ? static_cast<int>(item.boxW) : 0;
  const TextCache::Rendered r =
      text_.Get(item.fontId, item.fontSizePx, item.text, wrap, item.align);
  if (!r.texture) return;
  const int row = static_cast<int>(item.align) / 3, column = static_cast<int>(item.align) % 3;
  const float w = static_cast<float>(r.w), h = static_cast<float>(r.h);
  const float x = column == 0   ? item.boxX
                  : column == 1 ? item.boxX + (item.boxW - w) / 2
                                : item.boxX + item.boxW - w;
  const float y = row == 0   ? item.boxY
                  : row == 1 ? item.boxY + (item.boxH - h) / 2
                             : item.boxY + item.boxH - h;
  SDL_SetTextureColorMod(r.texture, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
  SDL_SetTextureAlphaMod(r.texture, Byte(item.color.a));
  const SDL_FRect dst{x, y, w, h};
  if (item.rotationDeg == 0) {
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
  } else {
    // Rotate about the box centre.
    const SDL_FPoint centre{item.boxX + item.boxW / 2 - x, item.boxY + item.boxH / 2 - y};
    SDL_RenderCopyExF(renderer_, r.texture, nullptr, &dst, item.rotationDeg, &centre,
                      SDL_FLIP_NONE);
  }
}

void Renderer::Present() {
  SDL_RenderPresent(renderer_);
}

bool Renderer::SavePng(const std::filesystem::path& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                 surface->pitch) == 0;
  if (ok) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  }
  SDL_FreeSurface(surface);
  return ok;
}
