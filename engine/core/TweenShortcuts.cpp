/*
 * Each function builds a getter and a setter around a raw pointer to one object, hands them to the
 * world's TweenManager and tags the tween with that same pointer. The object has to outlive the
 * tween, or the tween has to be killed by that target first. Starting a second tween of a property
 * does not stop the first: both write on each step, and the one added later wins.
 */
#include "engine/core/TweenShortcuts.h"

#include "engine/core/ComposedGroup.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"

namespace TweenShortcuts {
Tween& MoveLocal(World& world, Node& node, Vec3 end, float durationSec) {
  Node* n = &node;
  return world.tweens()
      .To([n] { return n->localPosition; }, [n](Vec3 p) { n->localPosition = p; }, end, durationSec)
      .SetTarget(n);
}

// Reads and writes through the world position, so endWorld is in world space, while MoveLocal
// works on localPosition directly.
Tween& Move(World& world, Node& node, Vec3 endWorld, float durationSec) {
  Node* n = &node;
  return world.tweens()
      .To([n] { return n->WorldPosition(); }, [n](Vec3 p) { n->SetWorldPosition(p); }, endWorld,
          durationSec)
      .SetTarget(n);
}

Tween& RotateLocal(World& world, Node& node, Vec3 endEulerDeg, float durationSec) {
  Node* n = &node;
  return world.tweens()
      .RotateTo([n] { return n->LocalEuler(); }, [n](Vec3 e) { n->SetLocalEuler(e); }, endEulerDeg,
                durationSec)
      .SetTarget(n);
}

Tween& ScaleLocal(World& world, Node& node, Vec3 end, float durationSec) {
  Node* n = &node;
  return world.tweens()
      .To([n] { return n->localScale; }, [n](Vec3 s) { n->localScale = s; }, end, durationSec)
      .SetTarget(n);
}

// The type is written ::Color because inside this namespace Color names these functions. The
// target is the renderer, so Kill with its node does not match this tween.
Tween& Color(World& world, SpriteRenderer& sprite, ::Color end, float durationSec) {
  SpriteRenderer* s = &sprite;
  return world.tweens()
      .To([s] { return s->color; }, [s](::Color c) { s->color = c; }, end, durationSec)
      .SetTarget(s);
}

Tween& Fade(World& world, SpriteRenderer& sprite, float endAlpha, float durationSec) {
  SpriteRenderer* s = &sprite;
  return world.tweens()
      .To([s] { return s->color.a; }, [s](float a) { s->color.a = a; }, endAlpha, durationSec)
      .SetTarget(s);
}

Tween& Color(World& world, Image& image, ::Color end, float durationSec) {
  Image* i = &image;
  return world.tweens()
      .To([i] { return i->color; }, [i](::Color c) { i->color = c; }, end, durationSec)
      .SetTarget(i);
}

Tween& Fade(World& world, Image& image, float endAlpha, float durationSec) {
  Image* i = &image;
  return world.tweens()
      .To([i] { return i->color.a; }, [i](float a) { i->color.a = a; }, endAlpha, durationSec)
      .SetTarget(i);
}

Tween& Fade(World& world, Text& text, float endAlpha, float durationSec) {
  Text* t = &text;
  return world.tweens()
      .To([t] { return t->color.a; }, [t](float a) { t->color.a = a; }, endAlpha, durationSec)
      .SetTarget(t);
}

Tween& Fade(World& world, ComposedGroup& group, float endAlpha, float durationSec) {
  ComposedGroup* g = &group;
  return world.tweens()
      .To([g] { return g->tint.a; }, [g](float a) { g->tint.a = a; }, endAlpha, durationSec)
      .SetTarget(g);
}

// sizeDelta is added to the span between the anchors, so it is the widget's unscaled size only
// where the anchors coincide.
Tween& Size(World& world, RectTransform& rect, Vec2 endSizeDelta, float durationSec) {
  RectTransform* r = &rect;
  return world.tweens()
      .To([r] { return r->sizeDelta; }, [r](Vec2 v) { r->sizeDelta = v; }, endSizeDelta,
          durationSec)
      .SetTarget(r);
}

// The offset is in layout units: LayoutNode multiplies it by the scale, so 100 at scale 2 moves
// the pivot 200 pixels.
Tween& AnchoredMove(World& world, RectTransform& rect, Vec2 end, float durationSec) {
  RectTransform* r = &rect;
  return world.tweens()
      .To([r] { return r->anchoredPosition; }, [r](Vec2 v) { r->anchoredPosition = v; }, end,
          durationSec)
      .SetTarget(r);
}

// The value is not clamped here; Image::CollectDraw limits it to 0..1 and uses it only for the
// horizontal and vertical fill methods.
Tween& Fill(World& world, Image& image, float endAmount, float durationSec) {
  Image* i = &image;
  return world.tweens()
      .To([i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, endAmount,
          durationSec)
      .SetTarget(i);
}
}  // namespace TweenShortcuts
