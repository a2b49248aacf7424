#include <gtest/gtest.h>

#include "engine/core/SceneDraw.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"

namespace {
// A reference-sized screen: canvas units are pixels.
struct Screen {
  Screen() {
    world.SetScreen({1242, 2208});
    canvas = &world.sceneRoot().AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>().Stretch();
  }
  Node& Widget(Node& parent, const char* name, Vec2 pos, Vec2 size) {
    Node& n = parent.AddChild(name);
    auto& rt = n.AddComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    n.AddComponent<Image>();
    return n;
  }
  void Pointer(InputEvent::Type type, Vec2 topLeftPx) {
    world.FeedInput({type, topLeftPx, Key::None});
  }
  World world;
  Node* canvas = nullptr;
};

TEST(Slider, DragSetsTheValueAndTheFill) {
  Screen s;
  Node& node = s.Widget(*s.canvas, "Slider", {0, 0}, {1000, 80});
  Slider& slider = node.AddComponent<Slider>();
  Image& fill = *s.Widget(node, "Fill", {0, 0}, {1000, 80}).GetComponent<Image>();
  fill.fillMethod = FillMethod::Horizontal;
  slider.fill = &fill;
  float reported = -1;
  slider.onValueChanged = [&reported](float v) { reported = v; };
  s.Pointer(InputEvent::Type::PointerDown, {121 + 250, 1104});  // a quarter along
  EXPECT_NEAR(slider.value(), 0.25f, 1e-3);
  EXPECT_NEAR(fill.fillAmount, 0.25f, 1e-3);
  s.Pointer(InputEvent::Type::PointerMove, {2000, 1104});  // past the end
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  EXPECT_FLOAT_EQ(reported, 1.0f);
  s.Pointer(InputEvent::Type::PointerUp, {2000, 1104});
}

TEST(ScrollView, DragsGlidesAndStaysInside) {
  Screen s;
  Node& view = s.Widget(*s.canvas, "View", {0, 0}, {800, 400});
  view.AddComponent<RectMask>();
  ScrollView& scroll = view.AddComponent<ScrollView>();
  Node& contentNode = s.Widget(view, "Content", {0, 0}, {800, 1000});
  auto& content = *contentNode.GetComponent<RectTransform>();
  content.anchorMin = content.anchorMax = {0, 1};
  content.pivot = {0, 1};
  scroll.content = &content;
  s.world.Step();

  s.Pointer(InputEvent::Type::PointerDown, {621, 1104});
  s.Pointer(InputEvent::Type::PointerMove, {621, 1004});  // up by 100
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 100);
  s.Pointer(InputEvent::Type::PointerMove, {621, 204});  // far beyond: clamped
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 600);
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 1.0f);
  s.Pointer(InputEvent::Type::PointerMove, {621, 404});
  s.world.Step();
  s.Pointer(InputEvent::Type::PointerMove, {621, 504});  // down by 100 during a step
  s.Pointer(InputEvent::Type::PointerUp, {621, 504});
  const float released = content.anchoredPosition.y;
  EXPECT_LT(scroll.velocity().y, 0);
  for (int i = 0; i < 10; ++i) s.world.Step();
  EXPECT_LT(content.anchoredPosition.y, released);  // it glides on
  for (int i = 0; i < 600 && scroll.velocity().y != 0; ++i) s.world.Step();
  EXPECT_EQ(scroll.velocity().y, 0);  // and comes to rest
  EXPECT_GE(content.anchoredPosition.y, 0);

  // The view clips its content.
  DrawList list;
  SceneDraw::Build(s.world, list);
  const DrawItem& drawnContent = list.items.back();
  ASSERT_TRUE(drawnContent.clip.enabled);
  EXPECT_FLOAT_EQ(drawnContent.clip.h, 400);
  EXPECT_FLOAT_EQ(drawnContent.clip.y, 1104 - 200);
}
}  // namespace
