/*
 * Copies the alpha of one node onto its descendants. Start walks the tree once and sorts each
 * descendant into UI graphic or not; Update then pushes the matching alpha to the stored targets
 * and asks for a redraw only if a value changed. The list holds plain pointers taken in Start, so
 * those nodes must stay alive while Update runs.
 */
#include "shell/SyncOpacity.h"

#include "engine/core/SpriteRenderer.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"

namespace {
float GraphicAlpha(Node& n, bool* has) {
  // An Image outranks a Text on the same node; the flag tells a missing graphic from a real alpha
  // of 0.
  if (Image* i = n.GetComponent<Image>()) return *has = true, i->color.a;
  if (Text* t = n.GetComponent<Text>()) return *has = true, t->color.a;
  return *has = false, 0.0f;
}

bool SetGraphicAlpha(Node& n, float a) {
  bool changed = false;
  if (Image* i = n.GetComponent<Image>(); i && i->color.a != a) i->color.a = a, changed = true;
  if (Text* t = n.GetComponent<Text>(); t && t->color.a != a) t->color.a = a, changed = true;
  return changed;
}

void Collect(Node& n, std::vector<Node*>& out) {
  for (const auto& child : n.children()) {
    out.push_back(child.get());
    Collect(*child, out);
  }
}
}  // namespace

void SyncOpacity::Start() {
  std::vector<Node*> all;
  Collect(node(), all);
  targets_.clear();
  for (Node* n : all) {
    bool hasGraphic = false;
    GraphicAlpha(*n, &hasGraphic);
    // A node with both a sprite and a graphic counts as a sprite.
    targets_.push_back({n, !n->GetComponent<SpriteRenderer>() && hasGraphic});
  }
}

void SyncOpacity::Update(float) {
  bool ownGraphic = false;
  const float graphicAlpha = GraphicAlpha(node(), &ownGraphic);
  SpriteRenderer* ownSprite = node().GetComponent<SpriteRenderer>();
  bool changed = false;
  for (const Target& t : targets_) {
    if (t.isUiGraphic) {
      if (ownGraphic) changed |= SetGraphicAlpha(*t.node, graphicAlpha);
    } else if (SpriteRenderer* s = t.node->GetComponent<SpriteRenderer>(); s && ownSprite) {
      changed |= s->color.a != ownSprite->color.a;
      s->color.a = ownSprite->color.a;
    }
  }
  if (changed) world().RequestRedraw();
}
