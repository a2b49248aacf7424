#include "engine/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/QuadShape.h"
#include "engine/core/SpriteAtlas.h"
#include "engine/sdl/ScaledCopies.h"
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

Renderer::Renderer(SDL_Renderer* renderer, const SpriteAtlasRegistry& atlases,
                   TextureStore& textures, TextCache& text)
    : renderer_(renderer), atlases_(atlases), textures_(textures), text_(text) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (software_) scaled_ = std::make_unique<ScaledCopies>(renderer);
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
  if (scaled_) scaled_->EndFrame();
}

void Renderer::DrawQuad(const DrawItem& item) {
  SDL_Texture* texture = nullptr;
  Uv uv;
  float maxTexel = 0;  // the largest texture coordinate the quad reaches, in texels
  if (item.sprite.atlasId >= kComposedAtlasBase) {
    const std::size_t index = item.sprite.atlasId - kComposedAtlasBase;
    if (index >= targets_.size() || !targets_[index].texture) return;
    texture = targets_[index].texture;
    maxTexel = static_cast<float>(std::max(targets_[index].w, targets_[index].h));
  } else if (item.sprite) {
    texture = textures_.Texture(item.sprite.atlasId);
    const AtlasInfo* atlas = atlases_.Atlas(item.sprite.atlasId);
    if (!texture || !atlas) return;
    const float tw = static_cast<float>(atlas->textureWidth),
                th = static_cast<float>(atlas->textureHeight);
    uv = {item.srcX / tw, item.srcY / th, (item.srcX + item.srcW) / tw,
          (item.srcY + item.srcH) / th};
    maxTexel = std::max(std::max(item.srcX, item.srcX + item.srcW),
                        std::max(item.srcY, item.srcY + item.srcH));
  }
  const SDL_Color c{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
  if (item.clipToOutline) {
    const QuadShape::Overlap overlap = QuadShape::Against(item.corners, item.outline);
    if (overlap == QuadShape::Overlap::Outside) return;
    if (overlap == QuadShape::Overlap::Crossing) {
      DrawTiled(item, texture, uv, maxTexel, c, true);
      return;
    }
  }
  if (texture && CopyTurned(item, texture, c, item.sprite.atlasId < kComposedAtlasBase)) return;
  if (!texture && FillUnturned(item, c)) return;
  DrawTiled(item, texture, uv, maxTexel, c, false);
}

// A flat colour on an unturned rectangle is a filled rectangle, with no triangles to fill.
bool Renderer::FillUnturned(const DrawItem& item, const SDL_Color& c) {
  QuadShape::TurnedRect r;
  if (!QuadShape::AsTurnedRect(item.corners, r) || !r.Unturned()) return false;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect rect{r.centre.x - r.w / 2, r.centre.y - r.h / 2, r.w, r.h};
  SDL_RenderFillRectF(renderer_, &rect);
  return true;
}

// A rectangle, turned or not, mirrored or not, is one copy: far cheaper than triangles on the
// software renderer, whose triangle filler also breaks on large textured triangles.
bool Renderer::CopyTurned(const DrawItem& item, SDL_Texture* texture, const SDL_Color& c,
                          bool atlasPicture) {
  QuadShape::TurnedRect r;
  if (!QuadShape::AsTurnedRect(item.corners, r)) return false;
  constexpr float kEps = 0.01f;
  if (r.w < kEps || r.h < kEps) return true;  // edge-on: nothing to draw
  const double angle = r.Unturned() ? 0.0 : static_cast<double>(r.angleDeg);
  // A source of negative width or height is the picture mirrored that way.
  float sx = item.srcX, sy = item.srcY, sw = item.srcW, sh = item.srcH;
  if (sw < 0) sx += sw, sw = -sw, r.flipX = !r.flipX;
  if (sh < 0) sy += sh, sh = -sh, r.flipY = !r.flipY;
  int flip = SDL_FLIP_NONE;
  if (r.flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (r.flipY) flip |= SDL_FLIP_VERTICAL;
  // Drawn at the source's size when within a pixel of it: the software renderer then turns the
  // picture without scaling it first.
  if (angle != 0.0 && std::fabs(r.w - sw) <= 1 && std::fabs(r.h - sh) <= 1) r.w = sw, r.h = sh;
  SDL_FRect dst{r.centre.x - r.w / 2, r.centre.y - r.h / 2, r.w, r.h};
  if (angle == 0.0) {
    // The renderers cut a rectangle's place and size to whole pixels; each edge rounded to
    // its nearest pixel keeps abutting pictures (a gauge's fill over its icon) lined up.
    const float l = std::round(dst.x), t = std::round(dst.y);
    dst = {l, t, std::round(dst.x + dst.w) - l, std::round(dst.y + dst.h) - t};
    if (dst.w < 1 || dst.h < 1) return true;
  }
  SDL_Rect src;
  const SDL_Rect* srcPtr = nullptr;
  if (sw > 0 && sh > 0) {
    src = {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
           std::max(1, static_cast<int>(std::lround(sw))),
           std::max(1, static_cast<int>(std::lround(sh)))};
    srcPtr = &src;
  }
  SDL_FRect at = dst;
  if (scaled_ && atlasPicture && srcPtr && angle == 0.0) {
    // An atlas picture at another size or mirrored: the copy kept so, when it keeps it. The
    // software renderer cuts a rectangle's place and size to whole pixels; so is the copy.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w != src.w || h != src.h || flip != SDL_FLIP_NONE)
      if (SDL_Texture* kept =
              scaled_->Get(texture, src, w, h, static_cast<SDL_RendererFlip>(flip))) {
        texture = kept;
        srcPtr = nullptr;
        flip = SDL_FLIP_NONE;
        at.w = static_cast<float>(w);
        at.h = static_cast<float>(h);
      }
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  if (flip == SDL_FLIP_NONE && angle == 0.0) {
    SDL_RenderCopyF(renderer_, texture, srcPtr, &at);
  } else if (angle != 0.0 && software_) {
    // The software renderer's smooth turn costs several times its nearest-texel one (15 ms
    // against 5 for a card face on a 1080-pixel-wide screen): turning cards keep the frame rate.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopyExF(renderer_, texture, srcPtr, &at, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    SDL_RenderFlush(renderer_);  // the mode applies when the batch is drawn
    SDL_SetTextureScaleMode(texture, mode);
  } else {
    SDL_RenderCopyExF(renderer_, texture, srcPtr, &at, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

// Any other quad (a flat colour, a picture sheared by a turn about two axes, or one cut by an
// outline) as triangles, cut into a grid of tiles whose triangles the software filler draws
// correctly; each tile cut by the outline, if any.
void Renderer::DrawTiled(const DrawItem& item, SDL_Texture* texture, const Uv& uv, float maxTexel,
                         const SDL_Color& c, bool cutByOutline) {
  const QuadShape::Tiles tiles = QuadShape::TilesFor(item.corners, maxTexel);
  const Vec2* p = item.corners;
  grid_.clear();
  for (int j = 0; j <= tiles.down; ++j) {
    const float t = static_cast<float>(j) / static_cast<float>(tiles.down);
    const Vec2 left = p[0] + (p[3] - p[0]) * t, right = p[1] + (p[2] - p[1]) * t;
    for (int i = 0; i <= tiles.across; ++i) {
      const float s = static_cast<float>(i) / static_cast<float>(tiles.across);
      grid_.push_back(
          {left + (right - left) * s, {uv.u0 + (uv.u1 - uv.u0) * s, uv.v0 + (uv.v1 - uv.v0) * t}});
    }
  }
  vertices_.clear();
  indices_.clear();
  const auto add = [this, &c](const QuadShape::Corner& corner) {
    SDL_Vertex v;
    v.position = {corner.at.x, corner.at.y};
    v.color = c;
    v.tex_coord = {corner.uv.x, corner.uv.y};
    vertices_.push_back(v);
  };
  const int row = tiles.across + 1;
  for (int j = 0; j < tiles.down; ++j)
    for (int i = 0; i < tiles.across; ++i) {
      const int a = j * row + i;
      const QuadShape::Corner tile[4] = {grid_[a], grid_[a + 1], grid_[a + row + 1],
                                         grid_[a + row]};
      QuadShape::Corner cut[8];
      const int n = cutByOutline ? QuadShape::Cut(tile, 4, item.outline, cut) : 4;
      const QuadShape::Corner* corners = cutByOutline ? cut : tile;
      const int first = static_cast<int>(vertices_.size());
      for (int k = 0; k < n; ++k) add(corners[k]);
      for (int k = 1; k + 1 < n; ++k)
        indices_.insert(indices_.end(), {first, first + k, first + k + 1});
    }
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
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

std::size_t Renderer::scaledCopies() const {
  return scaled_ ? scaled_->size() : 0;
}

void Renderer::Present() {
  SDL_RenderPresent(renderer_);
}

bool Renderer::SavePng(const std::filesystem::path& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  // The whole window, side bars included: reading goes through the viewport, so it is opened
  // to the window for the read.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderSetViewport(renderer_, nullptr);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                 surface->pitch) == 0;
  SDL_RenderSetViewport(renderer_, &viewport);
  if (ok) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  }
  SDL_FreeSurface(surface);
  return ok;
}
