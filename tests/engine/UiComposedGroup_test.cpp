// A group of widgets drawn as one picture: its contents in its own pixels, the same picture
// wherever the group stands, one quad on the screen cut by the mask around it.
#include <gtest/gtest.h>

#include "engine/core/SceneDraw.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"

namespace {
struct Grid {
  Grid() {
    world.SetScreen({1242, 2208});  // canvas units are pixels
    Node& canvas = world.sceneRoot().AddChild("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    Node& view = canvas.AddChild("View");
    auto& viewRt = view.AddComponent<RectTransform>();
    viewRt.sizeDelta = {800, 400};
    view.AddComponent<RectMask>();
    Node& groupNode = view.AddChild("Figure");
    group = &groupNode.AddComponent<RectTransform>();
    group->sizeDelta = {200, 300};
    groupNode.AddComponent<UiComposedGroup>();
    for (int i = 0; i < 2; ++i) {
      Node& layer = groupNode.AddChild("Layer");
      auto& rt = layer.AddComponent<RectTransform>();
      rt.anchoredPosition = {i * 30.0f, i * -20.0f};
      rt.sizeDelta = {120, 160};
      layer.AddComponent<Image>().color = {1, i * 0.5f, 0, 1};
    }
  }
  DrawList Draw() {
    DrawList list;
    SceneDraw::Build(world, list);
    return list;
  }
  World world;
  RectTransform* group = nullptr;
};

TEST(UiComposedGroup, ItsLayersAreOnePictureThatMovingDoesNotRedraw) {
  Grid g;
  const DrawList first = g.Draw();
  ASSERT_EQ(first.composed.size(), 1u);
  ASSERT_EQ(first.items.size(), 1u);  // the two layers are inside the picture
  const DrawList::Composed& picture = first.composed[0];
  EXPECT_EQ(picture.widthPx, 200);
  EXPECT_EQ(picture.heightPx, 300);
  ASSERT_EQ(picture.items.size(), 2u);
  // The first layer, centred on the group: at (40, 70) in the picture's own pixels.
  EXPECT_EQ(picture.items[0].corners[0], (Vec2{40, 70}));
  EXPECT_EQ(picture.items[1].corners[0], (Vec2{70, 90}));
  const DrawItem& quad = first.items[0];
  EXPECT_GE(quad.sprite.atlasId, kComposedAtlasBase);
  EXPECT_EQ(quad.corners[0], (Vec2{521, 954}));  // the group's rectangle on the screen
  EXPECT_TRUE(quad.clip.enabled);                // cut by the view's mask
  EXPECT_FLOAT_EQ(quad.clip.h, 400);

  // Moved by a fraction of a pixel and more: the same picture, the quad moves.
  g.group->anchoredPosition = {13.37f, -201.7f};
  const DrawList moved = g.Draw();
  ASSERT_EQ(moved.composed.size(), 1u);
  EXPECT_EQ(moved.composed[0].items, picture.items);
  EXPECT_NEAR(moved.items[0].corners[0].x, 521 + 13.37f, 1e-3);
  EXPECT_NEAR(moved.items[0].corners[0].y, 954 + 201.7f, 1e-3);
}
}  // namespace
