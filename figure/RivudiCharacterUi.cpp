/*
 * Draws the character figure with Image widgets. Create lays out one image per part with an
 * overlay image as its child, then passes them to the shared base logic, which drives the setters
 * here. Since part sprites are trimmed to different sizes, setting one also resizes its image and
 * realigns it through FollowSpritePivot. Depth comes from the order of the children, so no depth
 * sort is run.
 */
#include "figure/RivudiCharacterUi.h"

#include "content/ResourcePathUtill.h"
#include "content/TypeStringUtill.h"
#include "engine/core/SpriteAtlas.h"
#include "engine/core/World.h"

namespace {
void Redraw(Node& node) {
  if (World* w = node.world()) w->RequestRedraw();
}

// Part sprites are trimmed from a shared frame: the sprite's pivot is where the frame's
// centre lies, so the image's pivot takes it and sits on the figure's origin. A part sits on
// the centre of the figure's rectangle; its overlay, a child of the part, on the part's pivot.
void FollowSpritePivot(Image& image) {
  RectTransform* rt = image.node().GetComponent<RectTransform>();
  World* w = image.node().world();
  if (!rt || !w) return;
  // If the atlas has no details for the sprite, the previous placement stays.
  if (const SpriteInfo* info = w->atlases().Info(image.sprite)) {
    rt->pivot = info->pivot;
    Vec2 anchor{0.5f, 0.5f};
    // A parent that is itself a part marks this image as an overlay. If the part's pivot is (0.3,
    // 0.6), the frame's centre lies at that point of the part's rectangle, so the overlay is
    // anchored there and its own pivot lands on the same spot. The part's main sprite must
    // therefore be placed before its overlay, as RenewSpr does.
    if (Node* parent = image.node().parent();
        parent && parent->GetComponent<RivudiCharacterPartUi>())
      if (RectTransform* up = parent->GetComponent<RectTransform>()) anchor = up->pivot;
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = {0, 0};
  }
}
}  // namespace

void RivudiCharacterPartUi::SetMainSprite(SpriteHandle sprite) {
  if (Image* m = main()) {
    m->sprite = sprite;
    // An empty handle switches the image off, and the next real sprite switches it on again.
    m->enabled = static_cast<bool>(sprite);
    // The sprite must already be assigned, as both the size and the pivot are taken from it.
    m->SetNativeSize();
    FollowSpritePivot(*m);
  }
  Redraw(node());
}
void RivudiCharacterPartUi::SetMainColor(const Color& color) {
  if (Image* m = main()) m->color = color;
  Redraw(node());
}
Color RivudiCharacterPartUi::MainColor() const {
  return main() ? main()->color : Color{1, 1, 1, 1};
}
// Doesn't touch the enabled flag: RenewSpr calls this only when an overlay exists, and shows or
// hides the overlay through its node.
void RivudiCharacterPartUi::SetSkinSprite(SpriteHandle sprite) {
  if (Image* s = skin()) {
    s->sprite = sprite;
    s->SetNativeSize();
    FollowSpritePivot(*s);
  }
}
void RivudiCharacterPartUi::SetSkinColor(const Color& color) {
  if (Image* s = skin()) s->color = color;
}
Color RivudiCharacterPartUi::SkinColor() const {
  return skin() ? skin()->color : Color{1, 1, 1, 1};
}
SpriteHandle RivudiCharacterPartUi::MainSprite() const {
  return main() ? main()->sprite : SpriteHandle{};
}

RivudiCharacterUi& RivudiCharacterUi::Create(Node& parent, const FigureAtlas& atlas) {
  Node& root = parent.AddChild("RivudiCharacterUi");
  root.AddComponent<RectTransform>();
  Node* objs[11] = {};
  // Widgets draw in tree order, so the layers are created back to front.
  const eCharacterPartType backToFront[11] = {
      TYPE_CHARACTERPART_BODY,       TYPE_CHARACTERPART_HEAD,
      TYPE_CHARACTERPART_SHOES,      TYPE_CHARACTERPART_EYE,
      TYPE_CHARACTERPART_EYEBROW,    TYPE_CHARACTERPART_MOUSE,
      TYPE_CHARACTERPART_BOTCLOTHES, TYPE_CHARACTERPART_TOPCLOTHES,
      TYPE_CHARACTERPART_COAT,       TYPE_CHARACTERPART_WHOLEBODYCLOTHES,
      TYPE_CHARACTERPART_HAIR};
  for (eCharacterPartType type : backToFront) {
    Node& partNode = root.AddChild(TypeStringUtill::GetCharacterPartTypeStr(type));
    partNode.AddComponent<RectTransform>();
    Image& main = partNode.AddComponent<Image>();
    main.raycastTarget = false;
    Node& skinNode = partNode.AddChild("skin");
    skinNode.AddComponent<RectTransform>();
    skinNode.AddComponent<Image>().raycastTarget = false;
    // Hidden until RenewSpr finds an overlay for the chosen variant.
    skinNode.SetActive(false);
    auto& part = partNode.AddComponent<RivudiCharacterPartUi>();
    part.skinObj = &skinNode;
    part.type = type;
    if (type == TYPE_CHARACTERPART_BODY || type == TYPE_CHARACTERPART_HEAD) {
      main.sprite = atlas.Find(ResourcePathUtill::GetCharacterPart(type, 0));
      main.SetNativeSize();
      FollowSpritePivot(main);
    }
    // Indexed by type, not by creation order, as AssignPartObjs expects; hair is created last but
    // still goes in its own slot.
    objs[type] = &partNode;
  }
  auto& figure = root.AddComponent<RivudiCharacterUi>();
  figure.atlas = atlas;
  figure.AssignPartObjs(objs);
  figure.DicAddObjs();
  return figure;
}
