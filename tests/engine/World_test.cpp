/*
 * Exercises World through what its nodes and components experience over whole steps: lifecycle
 * order, destruction, scene loads, drawing, layout and input. Many tests follow one pattern: build
 * nodes, call Step a counted number of times, then look at nodes, a log or a draw list.
 * Destruction and scene loads take effect at the end of a step, so the checks sit on either side
 * of a Step. The last tests also pin down NeedsFrames, which tells the loop whether it may sleep.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneDraw.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"

namespace {
// Not owned. Probe writes through it without a null check, so probes belong in WorldTest tests,
// where the fixture has set it.
std::vector<std::string>* gLog = nullptr;

// Records each lifecycle call as its tag plus the call's name, so a test can compare order and
// counts as plain strings.
class Probe final : public Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { gLog->push_back(tag_ + " awake"); }
  void Start() override { gLog->push_back(tag_ + " start"); }
  void Update(float) override { gLog->push_back(tag_ + " update"); }
  void OnDestroy() override { gLog->push_back(tag_ + " destroy"); }

 private:
  std::string tag_;
};

// Lends its own log to the probes while a test runs. A World is a local of the test body and is
// gone before TearDown clears the pointer, so probes destroyed along with it still have a log to
// write to.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  std::vector<std::string> log;
};

TEST_F(WorldTest, LifecycleOrderAndDestroyAtTheEndOfTheStep) {
  World world;
  Node& a = world.sceneRoot().AddChild("A");
  a.AddComponent<Probe>("a");
  world.Step();
  world.Destroy(a);
  EXPECT_NE(world.FindNode("A"), nullptr);  // still there until the step's end
  world.Step();
  EXPECT_EQ(world.FindNode("A"), nullptr);
  // The single "a update" comes from the first step: in the second one the node can still be found
  // when the step begins, yet it is no longer updated.
  EXPECT_EQ(log, (std::vector<std::string>{"a awake", "a start", "a update", "a destroy"}));
}

TEST_F(WorldTest, DelayedDestroyAndInactiveNodes) {
  World world;
  Node& a = world.sceneRoot().AddChild("A");
  a.AddComponent<Probe>("a");
  Node& b = world.sceneRoot().AddChild("B");
  b.AddComponent<Probe>("b");
  b.SetActive(false);
  world.Destroy(a, 0.4f);
  // One step short of the delay: 23 / 60 is about 0.383 s.
  for (int i = 0; i < 23; ++i) world.Step();
  EXPECT_NE(world.FindNode("A"), nullptr);
  world.Step();  // 24 steps = 0.4 s
  EXPECT_EQ(world.FindNode("A"), nullptr);
  for (const std::string& line : log) EXPECT_EQ(line.find("b update"), std::string::npos);
  // With A gone and B inactive, no pending destroy or running component keeps the world awake.
  EXPECT_TRUE(world.NeedsFrames() == false);
}

TEST_F(WorldTest, SceneLoadsKeepTheKeptNodes) {
  World world;
  int builds = 0;
  world.RegisterScene("S", [&builds](World&, Node& root) {
    ++builds;
    root.AddChild("Thing").AddComponent<Probe>("thing");
  });
  Node& kept = world.sceneRoot().AddChild("Kept");
  kept.AddComponent<Probe>("kept");
  // Moves the node out of reach of scene loads, so it has to come before the first LoadScene.
  world.DontDestroyOnLoad(kept);
  std::string loaded;
  world.onSceneLoaded = [&loaded](const std::string& name) { loaded = name; };
  world.LoadScene("S");
  world.Step();
  world.LoadScene("S");
  world.Step();
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(loaded, "S");
  EXPECT_EQ(world.activeSceneName(), "S");
  EXPECT_NE(world.FindNode("Kept"), nullptr);
  // The second load destroys the first "thing". The second "thing" is still alive here because the
  // world is, hence one and not two.
  EXPECT_EQ(std::count(log.begin(), log.end(), "thing destroy"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "kept destroy"), 0);
}

TEST_F(WorldTest, FindPrefersKeptObjectsAndPathsWalkChildren) {
  World world;
  world.sceneRoot().AddChild("Same");
  Node& kept = world.keptRoot().AddChild("Same");
  // The scene's node was added first, so it is the kept root and not the order of creation that
  // decides.
  EXPECT_EQ(world.FindNode("Same"), &kept);
  Node& panel = world.sceneRoot().AddChild("Panel");
  Node& button = panel.AddChild("Button");
  // The path is relative to the node it is called on and names one child per segment.
  EXPECT_EQ(world.sceneRoot().FindPath("Panel/Button"), &button);
  EXPECT_EQ(world.sceneRoot().FindPath("Panel/Nope"), nullptr);
}

TEST_F(WorldTest, NodeRefsEmptyWhenTheNodeGoes) {
  World world;
  Node& card = world.sceneRoot().AddChild("Card");
  Node& face = card.AddChild("Face");
  NodeRef toCard(&card), toFace(&face), none;
  EXPECT_EQ(toCard.get(), &card);
  EXPECT_FALSE(none);
  world.Destroy(card, 0.4f);
  world.Step();
  EXPECT_EQ(toCard.get(), &card);  // a delayed destroy: still there
  // With the step above this makes 25, one more than the 24 that 0.4 s needs. The reference to the
  // child must empty as well, although only its parent was passed to Destroy.
  for (int i = 0; i < 24; ++i) world.Step();
  EXPECT_EQ(toCard.get(), nullptr);
  EXPECT_EQ(toFace.get(), nullptr);
  // Nodes going with a scene load, too.
  Node& other = world.sceneRoot().AddChild("Other");
  NodeRef toOther(&other);
  world.RegisterScene("Next", [](World&, Node&) {});
  world.LoadScene("Next");
  world.Step();
  EXPECT_FALSE(toOther);
}

TEST(UiDraw, WidgetsTurnWithTheirAncestors) {
  World world;
  world.SetScreen({1242, 2208});
  Node& canvas = world.sceneRoot().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& overlay = canvas.AddChild("Overlay");
  overlay.AddComponent<RectTransform>();
  // This node has no graphic of its own, so the label is the one item in the list, and the 20
  // degrees can reach it only through the hierarchy.
  overlay.SetLocalEuler({0, 0, 20});
  Node& label = overlay.AddChild("Label");
  label.AddComponent<RectTransform>();
  Text& text = label.AddComponent<Text>();
  text.text = "기울기";
  struct Case {
    // Turns add up along the parents and change sign for drawing: 20 + 15 gives -35, and 20 + 175
    // = 195 gives -195, which is 165 after a full turn.
    float ownDeg;
    float drawnDeg;  // the renderer's clockwise angle
  } cases[] = {{-20, 0}, {0, -20}, {15, -35}, {175, 165}};
  for (const Case& c : cases) {
    label.SetLocalEuler({0, 0, c.ownDeg});
    DrawList list;
    SceneDraw::Build(world, list);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_NEAR(list.items[0].rotationDeg, c.drawnDeg, 1e-3) << c.ownDeg;
  }
}

TEST(Transform, ChildrenComposeWithTheirParents) {
  World world;
  Node& parent = world.sceneRoot().AddChild("P");
  parent.localPosition = {1, 2, 0};
  parent.SetLocalEuler({0, 0, 90});
  parent.localScale = {2, 2, 1};
  Node& child = parent.AddChild("C");
  child.localPosition = {1, 0, 0};
  // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
  // degrees to (0, 2) and moves by (1, 2) to (1, 4).
  const Vec3 p = child.WorldPosition();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  // Needs the inverse of the parent's transform: (3, 2) less (1, 2) is (2, 0), turned back it is
  // (0, -2), and halved it gives a local position of (0, -1).
  child.SetWorldPosition({3, 2, 0});
  EXPECT_NEAR(child.WorldPosition().x, 3, 1e-5);
  EXPECT_NEAR(child.WorldPosition().y, 2, 1e-5);
}

TEST(SceneDraw, SpritesSortByLayerOrderAndDepthThenWidgets) {
  World world;
  world.SetScreen({1242, 2208});
  const uint32_t atlas =
      world.atlases().AddAtlas("a", 64, 64, std::vector<SpriteInfo>{{"s", 0, 0, 64, 64}});
  // The position in this list is the layer's rank, so "Default" is 0 and draws beneath "card". The
  // list outlives the world, so the test restores it at its end.
  SortingLayers::Define({"Default", "card"});
  const auto sprite = [&](const char* name, const char* layer, int order,
                          float z) -> SpriteRenderer& {
    Node& n = world.sceneRoot().AddChild(name);
    n.localPosition.z = z;
    auto& s = n.AddComponent<SpriteRenderer>();
    s.sprite = world.atlases().Find(atlas, "s");
    s.SetSortingLayer(layer);
    s.sortingOrder = order;
    return s;
  };
  // Created out of drawing order on purpose. "back" comes first despite its order of 5, because
  // the layer is compared before the order; "later" follows "near" despite its z of 5, because the
  // order is compared before the depth.
  sprite("front", "card", 0, 0);
  sprite("back", "Default", 5, 0);
  sprite("near", "card", 0, -1);
  sprite("later", "card", 1, 5);
  Node& canvas = world.sceneRoot().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  canvas.AddChild("Img").AddComponent<RectTransform>();
  canvas.FindPath("Img")->AddComponent<Image>();
  DrawList list;
  SceneDraw::Build(world, list);
  ASSERT_EQ(list.items.size(), 5u);
  EXPECT_EQ(list.items[0].layer, 0);        // back
  EXPECT_FLOAT_EQ(list.items[1].depth, 0);  // front (z 0) before near (z -1)
  EXPECT_FLOAT_EQ(list.items[2].depth, -1);
  EXPECT_EQ(list.items[3].order, 1);       // later
  EXPECT_TRUE(list.items[4].screenSpace);  // widgets last
  // A 64-pixel sprite at the centre spans 64 screen pixels at 100 per unit on the reference screen.
  const DrawItem& back = list.items[0];
  // 64 pixels at 100 per unit are 0.64 units, which come back as 64 screen pixels; the sprite is
  // centred on x = 1242 / 2 = 621, so its left edge is at 589.
  EXPECT_NEAR(back.corners[1].x - back.corners[0].x, 64, 1e-3);
  EXPECT_NEAR(back.corners[0].x, 621 - 32, 1e-3);
  SortingLayers::Define({"Default"});
}

TEST(UiLayout, AnchorsPivotAndScreenPositions) {
  World world;
  world.SetScreen({621, 1104});  // half the reference: canvas scale 0.5
  Node& canvas = world.sceneRoot().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& bar = canvas.AddChild("Bar");
  auto& rt = bar.AddComponent<RectTransform>();
  // Anchored to the full width of the top edge, so sizeDelta.x of 0 means exactly as wide as the
  // canvas, and the pivot at the top makes the offset of -20 a gap below that edge.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.sizeDelta = {0, 200};
  rt.anchoredPosition = {0, -20};
  UiLayout::Run(world);
  // Rects are in screen pixels with y pointing up. At scale 0.5 the height of 200 becomes 100 and
  // the gap of 20 becomes 10.
  EXPECT_FLOAT_EQ(rt.rect().w, 621);
  EXPECT_FLOAT_EQ(rt.rect().h, 100);
  EXPECT_FLOAT_EQ(rt.rect().y + rt.rect().h, 1104 - 10);
  Node& dot = canvas.AddChild("Dot");
  auto& d = dot.AddComponent<RectTransform>();
  // Lays out the new widget before it is positioned by screen coordinates; the second run then
  // applies the change to its rect.
  UiLayout::Run(world);
  d.SetScreenPosition({100, 200});
  UiLayout::Run(world);
  EXPECT_FLOAT_EQ(d.ScreenPosition().x, 100);
  EXPECT_FLOAT_EQ(d.ScreenPosition().y, 200);
}

TEST(Input, OnePointerAtATime) {
  InputState input;
  // Feed returns whether the event was accepted: a press while another pointer is down, or a key
  // that is already down, gives false.
  EXPECT_TRUE(input.Feed({InputEvent::Type::PointerDown, {10, 10}, Key::None}));
  EXPECT_FALSE(
      input.Feed({InputEvent::Type::PointerDown, {50, 50}, Key::None}));  // a second finger
  EXPECT_TRUE(input.PointerDownThisStep());
  // Clears what happened within the step but not the held state, which lasts until the release.
  input.EndStep();
  EXPECT_FALSE(input.PointerDownThisStep());
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_TRUE(input.Feed({InputEvent::Type::PointerUp, {12, 10}, Key::None}));
  EXPECT_TRUE(input.PointerUpThisStep());
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_TRUE(input.Feed({InputEvent::Type::KeyDown, {}, Key::Left}));
  EXPECT_FALSE(input.Feed({InputEvent::Type::KeyDown, {}, Key::Left}));  // key repeat
  EXPECT_TRUE(input.KeyDownThisStep(Key::Left));
}
}  // namespace

#include "engine/core/TweenShortcuts.h"

namespace {
TEST(TweenShortcuts, PropertiesMoveAndStopWithTheirNode) {
  World world;
  Node& n = world.sceneRoot().AddChild("N");
  auto& sprite = n.AddComponent<SpriteRenderer>();
  TweenShortcuts::MoveLocal(world, n, {3, 0, 0}, 1.0f).SetEase(Ease::Linear);
  TweenShortcuts::RotateLocal(world, n, {0, 270, 0}, 0.5f).SetEase(Ease::InCubic);
  TweenShortcuts::Fade(world, sprite, 0, 1.0f).SetEase(Ease::Linear);
  // Half a second: the move and the fade are halfway, while the turn has just ended. Reaching 270
  // by way of -90 still has to read back as 270.
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_NEAR(n.localPosition.x, 1.5f, 1e-4);
  EXPECT_NEAR(n.LocalEuler().y, 270, 1e-2);  // done, the short way round (-90)
  EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4);
  // The move and the fade have half a second left, so finding no active tween after one step means
  // that they were stopped, not that they finished.
  world.Destroy(n);
  world.Step();
  EXPECT_FALSE(world.tweens().HasActive());  // a destroyed node takes its tweens along
}
}  // namespace

namespace {
// A still world sleeps, but never before new components have had their first step.
TEST(WorldIdle, NewComponentsGetTheirStartBeforeTheLoopSleeps) {
  World world;
  world.Step();
  EXPECT_FALSE(world.NeedsFrames());
  int started = 0;
  // Counts through a reference to the test's local, so the result can be read without holding on
  // to the component.
  struct Starter final : Component {
    explicit Starter(int& count) : n(count) {}
    void Start() override { ++n; }
    int& n;
  };
  world.RegisterScene(
      "S", [&started](World&, Node& root) { root.AddChild("x").AddComponent<Starter>(started); });
  world.LoadScene("S");
  EXPECT_TRUE(world.NeedsFrames());
  world.Step();                      // the scene is built at the end of this step
  EXPECT_TRUE(world.NeedsFrames());  // its components still have to start
  world.Step();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(world.NeedsFrames());
  Node& later = world.sceneRoot().AddChild("later");
  later.SetActive(false);
  // Lets the world settle with the inactive node in it, so the request for a frame below can only
  // come from the activation.
  world.Step();
  later.SetActive(true);  // activation also gets a step
  EXPECT_TRUE(world.NeedsFrames());
}
}  // namespace

namespace {
// What a component sees of the pointer and the keys, step by step.
struct InputProbe final : Component {
  // The flags are added as 0 or 1, so two presses merged into a single step would count once. The
  // totals therefore show whether each transition got a step of its own.
  void Update(float) override {
    const InputState& in = world().input();
    presses += in.PointerDownThisStep();
    releases += in.PointerUpThisStep();
    if (in.PointerUpThisStep()) releasedAt = in.PointerPosition();
    keyPresses += in.KeyDownThisStep(Key::Right);
  }
  int presses = 0, releases = 0, keyPresses = 0;
  Vec2 releasedAt;
};

// Events fed between steps all reach a step before the loop may sleep, one transition each.
TEST(WorldInput, EveryEventFedReachesAStepBeforeTheWorldGoesStill) {
  using T = InputEvent::Type;
  struct Case {
    const char* name;
    std::vector<InputEvent> burst;  // fed with no step in between
    int presses, releases, keyPresses;
  } cases[] = {
      {"a release after a still hold", {{T::PointerUp, {30, 40}}}, 0, 1, 0},
      {"a quick tap", {{T::PointerDown, {5, 5}}, {T::PointerUp, {30, 40}}}, 1, 1, 0},
      {"two taps in one burst",
       {{T::PointerDown, {5, 5}},
        {T::PointerUp, {6, 6}},
        {T::PointerDown, {7, 7}},
        {T::PointerUp, {30, 40}}},
       2,
       2,
       0},
      {"a quick key tap", {{T::KeyDown, {}, Key::Right}, {T::KeyUp, {}, Key::Right}}, 0, 0, 1},
      {"a key tapped twice",
       {{T::KeyDown, {}, Key::Right},
        {T::KeyUp, {}, Key::Right},
        {T::KeyDown, {}, Key::Right},
        {T::KeyUp, {}, Key::Right}},
       0,
       0,
       2},
  };
  for (const Case& c : cases) {
    World world;
    InputProbe& probe = world.sceneRoot().AddChild("probe").AddComponent<InputProbe>();
    // A burst that opens with a release needs a pointer that is already down, so that press is fed
    // beforehand and given its own steps.
    const bool startsHeld = c.burst.front().type == T::PointerUp;
    if (startsHeld) world.FeedInput({T::PointerDown, {30, 40}});
    for (int i = 0; i < 3; ++i) world.Step();
    // Drops the press of the preparation; no release or key has been fed yet, so those counters
    // are still zero.
    probe.presses = 0;
    for (const InputEvent& e : c.burst) world.FeedInput(e);
    EXPECT_TRUE(world.NeedsFrames()) << c.name;  // the loop must not sleep on them
    // The limit keeps a world that never goes still from hanging the test; the check after the
    // loop reports it instead.
    for (int i = 0; i < 10 && world.NeedsFrames(); ++i) world.Step();
    EXPECT_FALSE(world.NeedsFrames()) << c.name;
    EXPECT_EQ(probe.presses, c.presses) << c.name;
    EXPECT_EQ(probe.releases, c.releases) << c.name;
    EXPECT_EQ(probe.keyPresses, c.keyPresses) << c.name;
    if (c.releases) {
      // The probe keeps the latest release position, so with two taps this is the second release
      // and not the one at (6, 6).
      EXPECT_EQ(probe.releasedAt, (Vec2{30, 40})) << c.name;
    }
  }
}
}  // namespace
