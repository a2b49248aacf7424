/*
 * Walks a node and its whole subtree, setting the enabled flag of each Image and Text, then
 * requests a redraw to show the result.
 */
#include "shell/UiVisibleCon.h"

#include "engine/core/Ui.h"
#include "engine/core/World.h"

namespace {
void SetGraphics(Node& node, bool on) {
  if (Image* image = node.GetComponent<Image>()) image->enabled = on;
  if (Text* text = node.GetComponent<Text>()) text->enabled = on;
  for (const auto& child : node.children()) SetGraphics(*child, on);
}
}  // namespace

void UiVisibleCon::ChangeVisible(bool isVisible) {
  SetGraphics(node(), isVisible);
  world().RequestRedraw();
}
