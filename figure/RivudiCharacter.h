// The character figure as world sprites (cards, avatar creator, editor).
#pragma once

#include "engine/core/SpriteRenderer.h"
#include "figure/RivudiCharacterBase.h"

class RivudiCharacterPart final : public RivudiCharacterPartBase {
 public:
  // Start: the overlay draws exactly above its part in whatever layer the owner puts it.
  void Start() override;

  void SetMainSprite(SpriteHandle sprite) override;
  void SetMainColor(const Color& color) override;
  Color MainColor() const override;
  void SetSkinSprite(SpriteHandle sprite) override;
  void SetSkinColor(const Color& color) override;
  Color SkinColor() const override;
  SpriteHandle MainSprite() const override;

  SpriteRenderer* main() const { return node().GetComponent<SpriteRenderer>(); }
  SpriteRenderer* skin() const {
    return skinObj ? skinObj->GetComponent<SpriteRenderer>() : nullptr;
  }
  // Copies the main sprite's sorting and mask settings to the overlay.
  void SyncSkinSorting();
};

class RivudiCharacter final : public RivudiCharacterBase {
 public:
  // Builds the figure template under parent: a node "RivudiCharacter" with eleven part
  // layers, each with its overlay child, layered by depth, body and head sprites set.
  static RivudiCharacter& Create(Node& parent, const FigureAtlas& atlas);

 protected:
  bool HidesForIdZero() const override { return true; }
};
