// A group of sprites drawn into a texture of its own, then shown as one quad at the group's
// transform. A card's face is one: the figure on it is cut by the card's edges, and the whole
// face can turn about its vertical axis and tilt as one picture.
#pragma once

#include <vector>

#include "engine/core/Drawable.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

class ComposedGroup final : public Component, public Drawable {
 public:
  Vec2 sizeUnits{6, 9};  // the face in world units, centred on the node
  // The largest texture the face is drawn into; smaller when the face is smaller on screen.
  int textureWidthPx = 600;
  int textureHeightPx = 900;
  Color tint{1, 1, 1, 1};
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Nodes below the group drawn straight onto the screen just after the face, cut by its outline,
  // instead of into its texture: what moves often (the balloon) then leaves the face's picture
  // as it is. They belong on top of the rest of the face.
  std::vector<Node*> drawnOver;

  void CollectDraw(DrawContext& context) override;
};
