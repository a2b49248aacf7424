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
  void Wheel(Vec2 topLeftPx, Vec2 notches) {
    InputEvent e{InputEvent::Type::Wheel, topLeftPx, Key::None};
    e.wheel = notches;
    world.FeedInput(e);
  }
  void Press(Key key, int heldSteps = 0) {
    world.FeedInput({InputEvent::Type::KeyDown, {}, key});
    world.Step();
    for (int i = 0; i < heldSteps; ++i) world.Step();
    world.FeedInput({InputEvent::Type::KeyUp, {}, key});
    world.Step();
  }
  // An 800 x 400 view in the middle of the screen over 800 x 1000 of content (or 2000 wide).
  ScrollView& View(bool horizontal = false) {
    Node& view = Widget(*canvas, "View", {0, 0}, {800, 400});
    view.AddComponent<RectMask>();
    ScrollView& scroll = view.AddComponent<ScrollView>();
    scroll.vertical = !horizontal;
    scroll.horizontal = horizontal;
    Node& contentNode =
        Widget(view, "Content", {0, 0}, horizontal ? Vec2{2000, 400} : Vec2{800, 1000});
    auto& content = *contentNode.GetComponent<RectTransform>();
    content.anchorMin = content.anchorMax = {0, 1};
    content.pivot = {0, 1};
    scroll.content = &content;
    world.Step();
    return scroll;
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

// The wheel over the view scrolls it by steps; a horizontal strip takes the wheel's turns as
// moves along it; the wheel elsewhere does nothing.
TEST(ScrollView, TheWheelScrollsTheViewUnderThePointer) {
  struct Case {
    bool horizontal;
    Vec2 notches;
    Vec2 expected;  // the content's position after the turn
  };
  const Case cases[] = {
      {false, {0, -1}, {0, 160}},   // towards the user: on down the content
      {false, {0, -10}, {0, 600}},  // clamped at the end
      {false, {0, 1}, {0, 0}},      // away at the top: stays
      {true, {0, -2}, {-320, 0}},   // a strip: on to the right
      {true, {1, 0}, {-160, 0}},    // a sideways turn to the right
  };
  for (const Case& c : cases) {
    Screen s;
    ScrollView& scroll = s.View(c.horizontal);
    s.Wheel({621, 1104}, c.notches);
    EXPECT_EQ(scroll.content->anchoredPosition, c.expected) << c.horizontal << " " << c.notches.y;
    s.Wheel({100, 100}, c.notches);  // not over the view
    EXPECT_EQ(scroll.content->anchoredPosition, c.expected);
  }
}

TEST(ScrollView, KeysScrollTheViewOnTopOnly) {
  Screen s;
  ScrollView& scroll = s.View();
  RectTransform& content = *scroll.content;
  s.Press(Key::Down);
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 160);  // a press moves a step
  s.Press(Key::Down, 30);
  EXPECT_GT(content.anchoredPosition.y, 160 + 600 * 0.5f - 1);  // held, it keeps going
  s.Press(Key::Home);
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);
  s.Press(Key::PageDown);
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 360);  // 0.9 of the view's height
  s.Press(Key::End);
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 600);
  s.Press(Key::Up);
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 440);
  // A pop-up over the view's middle takes the keys away from it.
  s.Widget(*s.canvas, "PopUp", {0, 0}, {300, 300});
  s.Press(Key::Home);
  EXPECT_FLOAT_EQ(content.anchoredPosition.y, 440);
}

// A press on a button inside the view: a tap clicks it; a drag becomes the view's and does not.
TEST(ScrollView, ADragThatStartsOnAButtonScrollsInstead) {
  Screen s;
  ScrollView& scroll = s.View();
  Node& card = s.Widget(scroll.content->node(), "Card", {0, 0}, {400, 200});
  auto& cardRt = *card.GetComponent<RectTransform>();
  cardRt.anchorMin = cardRt.anchorMax = {0.5f, 1};
  cardRt.anchoredPosition = {0, -150};  // centred, 150 below the content's top
  int clicks = 0;
  card.AddComponent<Button>().onClick = [&clicks] { ++clicks; };
  s.world.Step();
  const Vec2 onCard{621, 1104 - 200 + 150};
  s.Pointer(InputEvent::Type::PointerDown, onCard);
  s.Pointer(InputEvent::Type::PointerMove, onCard + Vec2{2, -3});  // a shaky tap
  s.Pointer(InputEvent::Type::PointerUp, onCard + Vec2{2, -3});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.y, 0);

  s.Pointer(InputEvent::Type::PointerDown, onCard);
  s.Pointer(InputEvent::Type::PointerMove, onCard + Vec2{0, -40});
  s.Pointer(InputEvent::Type::PointerMove, onCard + Vec2{0, -100});
  s.Pointer(InputEvent::Type::PointerUp, onCard + Vec2{0, -100});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.y, 100);  // from where the press began
}

// Content scrolled out of the view cannot be tapped where the mask hides it.
TEST(ScrollView, WhatTheMaskHidesTakesNoTap) {
  Screen s;
  ScrollView& scroll = s.View();
  Node& card = s.Widget(scroll.content->node(), "Card", {0, 0}, {400, 200});
  auto& cardRt = *card.GetComponent<RectTransform>();
  cardRt.anchorMin = cardRt.anchorMax = {0.5f, 1};
  cardRt.anchoredPosition = {0, -150};
  int clicks = 0;
  card.AddComponent<Button>().onClick = [&clicks] { ++clicks; };
  scroll.content->anchoredPosition.y = 300;  // the card now sits above the view's top edge
  s.world.Step();
  const Vec2 onCard{621, 1104 - 200 + 150 - 300};
  s.Pointer(InputEvent::Type::PointerDown, onCard);
  s.Pointer(InputEvent::Type::PointerUp, onCard);
  EXPECT_EQ(clicks, 0);
}

// A finger that drags, rests, then lifts leaves the content where it rested.
TEST(ScrollView, AFingerHeldStillBeforeLiftingThrowsNothing) {
  for (int restSteps : {0, 12}) {
    Screen s;
    ScrollView& scroll = s.View();
    s.Pointer(InputEvent::Type::PointerDown, {621, 1104});
    s.world.Step();
    s.Pointer(InputEvent::Type::PointerMove, {621, 1004});
    s.world.Step();
    for (int i = 0; i < restSteps; ++i) s.world.Step();  // held still: no moves come
    s.Pointer(InputEvent::Type::PointerUp, {621, 1004});
    const float released = scroll.content->anchoredPosition.y;
    for (int i = 0; i < 30; ++i) s.world.Step();
    if (restSteps == 0)
      EXPECT_GT(scroll.content->anchoredPosition.y, released + 10);  // a flick glides on
    else
      EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.y, released);
  }
}
}  // namespace
