/*
 * Draws the character figure with SpriteRenderers, one on each part node and one on its "skin"
 * child. Create builds the node tree, then hands the parts to the shared base logic, which calls
 * back through the setters here whenever a record is shown. The setters and getters tolerate a
 * missing renderer: a write is dropped, and a read gives white or an empty handle.
 */
#include "figure/RivudiCharacter.h"

#include "content/ResourcePathUtill.h"
#include "content/TypeStringUtill.h"
#include "engine/core/World.h"

void RivudiCharacterPart::Start() {
  SyncSkinSorting();
}

void RivudiCharacterPart::SyncSkinSorting() {
  SpriteRenderer* m = main();
  SpriteRenderer* s = skin();
  if (!m || !s) return;
  s->sortingOrder = m->sortingOrder;
  s->sortingLayer = m->sortingLayer;
  s->maskInteraction = m->maskInteraction;
}

void RivudiCharacterPart::SetMainSprite(SpriteHandle sprite) {
  if (SpriteRenderer* m = main()) m->sprite = sprite;
  if (World* w = node().world()) w->RequestRedraw();
}
void RivudiCharacterPart::SetMainColor(const Color& color) {
  if (SpriteRenderer* m = main()) m->color = color;
  if (World* w = node().world()) w->RequestRedraw();
}
Color RivudiCharacterPart::MainColor() const {
  return main() ? main()->color : Color{1, 1, 1, 1};
}
void RivudiCharacterPart::SetSkinSprite(SpriteHandle sprite) {
  if (SpriteRenderer* s = skin()) s->sprite = sprite;
}
void RivudiCharacterPart::SetSkinColor(const Color& color) {
  if (SpriteRenderer* s = skin()) s->color = color;
}
Color RivudiCharacterPart::SkinColor() const {
  return skin() ? skin()->color : Color{1, 1, 1, 1};
}
SpriteHandle RivudiCharacterPart::MainSprite() const {
  return main() ? main()->sprite : SpriteHandle{};
}

RivudiCharacter& RivudiCharacter::Create(Node& parent, const FigureAtlas& atlas) {
  Node& root = parent.AddChild("RivudiCharacter");
  Node* objs[11] = {};
  for (int t = TYPE_CHARACTERPART_BODY; t <= TYPE_CHARACTERPART_WHOLEBODYCLOTHES; ++t) {
    const auto type = static_cast<eCharacterPartType>(t);
    Node& partNode = root.AddChild(TypeStringUtill::GetCharacterPartTypeStr(type));
    SpriteRenderer& main = partNode.AddComponent<SpriteRenderer>();
    Node& skinNode = partNode.AddChild("skin");
    // Half the 0.1 step between neighbouring layers, so the body's overlay at -0.05 still lies
    // behind the head at -0.1.
    skinNode.localPosition.z = -0.05f;  // just in front of its part
    skinNode.AddComponent<SpriteRenderer>();
    skinNode.SetActive(false);
    auto& part = partNode.AddComponent<RivudiCharacterPart>();
    part.skinObj = &skinNode;
    part.type = type;
    // These two get variant 0 here because RenewSpr loads nothing for them later.
    if (type == TYPE_CHARACTERPART_BODY || type == TYPE_CHARACTERPART_HEAD)
      main.sprite = atlas.Find(ResourcePathUtill::GetCharacterPart(type, 0));
    objs[t] = &partNode;
  }
  auto& figure = root.AddComponent<RivudiCharacter>();
  figure.atlas = atlas;
  // The order matters: DicAddObjs finds the parts through the pointers assigned here, and the
  // depth sort walks the map that DicAddObjs fills.
  figure.AssignPartObjs(objs);
  figure.DicAddObjs();
  figure.SortZpostionObjList();
  return figure;
}
