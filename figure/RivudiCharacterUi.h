// The character figure as widgets (title card, collections, credits). It is never hidden by
// the record's id, and each image takes its sprite's native size.
#pragma once

#include "engine/core/Ui.h"
#include "figure/RivudiCharacterBase.h"

class RivudiCharacterPartUi final : public RivudiCharacterPartBase {
 public:
  void SetMainSprite(SpriteHandle sprite) override;
  void SetMainColor(const Color& color) override;
  Color MainColor() const override;
  void SetSkinSprite(SpriteHandle sprite) override;
  void SetSkinColor(const Color& color) override;
  Color SkinColor() const override;
  SpriteHandle MainSprite() const override;

  Image* main() const { return node().GetComponent<Image>(); }
  Image* skin() const { return skinObj ? skinObj->GetComponent<Image>() : nullptr; }
};

class RivudiCharacterUi final : public RivudiCharacterBase {
 public:
  // Builds the widget figure under parent (which should be a widget): a node
  // "RivudiCharacterUi" holding the eleven part images, each with its overlay image.
  static RivudiCharacterUi& Create(Node& parent, const FigureAtlas& atlas);

 protected:
  bool HidesForIdZero() const override { return false; }
};
