// One step of a busy scene (300 sprites, 50 text widgets, 100 running tweens): the world's
// step and the frame's draw list, timed frame by frame; against a loop that only visits the
// same nodes.
#include "bench/FrameBench.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/SceneDraw.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"

namespace {
void BuildScene(World& world) {
  world.SetScreen({1080, 1920});
  const uint32_t atlas = world.atlases().AddAtlas(
      "bench", 512, 512, std::vector<SpriteInfo>{{"card", 0, 0, 200, 300}});
  const SpriteHandle card = world.atlases().Find(atlas, "card");
  for (int i = 0; i < 300; ++i) {
    Node& n = world.sceneRoot().AddChild("sprite");
    // Twenty columns by fifteen rows, each sprite a little further along z: number 45 sits at (-5,
    // -5, -0.45).
    n.localPosition = {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 7, -0.01f * i};
    auto& s = n.AddComponent<SpriteRenderer>();
    s.sprite = card;
    s.sortingOrder = i % 7;
    // The first hundred sprites each get a tween whose duration is so long that it keeps running
    // through the measurement. Its lambdas hold the node's address, so the node must outlive the
    // tween.
    if (i < 100) {
      Node* target = &n;
      world.tweens()
          .To([target] { return target->localPosition; },
              [target](Vec3 p) { target->localPosition = p; }, Vec3{0, 0, 0}, 1e6f)
          .SetTarget(target);
    }
  }
  Node& canvas = world.sceneRoot().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  for (int i = 0; i < 50; ++i) {
    Node& n = canvas.AddChild("text");
    auto& rt = n.AddComponent<RectTransform>();
    // Rows run from -1000 to 960 in steps of 40; being 60 high, neighbours overlap by 20.
    rt.anchoredPosition = {0, static_cast<float>(i * 40 - 1000)};
    rt.sizeDelta = {1000, 60};
    n.AddComponent<Text>().text = "섬의 하루가 저물어 갑니다 " + std::to_string(i);
  }
}

// Counts the node itself, its non-null components and its whole subtree, and does no other work
// per node.
int VisitAll(Node& node) {
  int n = 1;
  for (const auto& c : node.components()) n += c != nullptr;
  for (const auto& child : node.children()) n += VisitAll(*child);
  return n;
}

// Takes a copy to sort and needs at least one sample. For 2000 samples, p = 0.99 picks index 1980;
// the clamp keeps p = 1 on the last element.
double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}
}  // namespace

FrameFigures MeasureFrames(int frames) {
  World world;
  BuildScene(world);
  DrawList list;
  using WallClock = std::chrono::steady_clock;
  std::vector<double> frameUs, bareUs;
  // Being volatile, this forces the count to be stored, so the compiler cannot drop the baseline
  // visit.
  volatile int sink = 0;
  // Runs 50 extra steps so that `frames` samples remain once the warm-up is dropped.
  for (int i = 0; i < frames + 50; ++i) {
    const auto a = WallClock::now();
    world.Step();
    SceneDraw::Build(world, list);
    const auto b = WallClock::now();
    sink = sink + VisitAll(world.sceneRoot());
    const auto c = WallClock::now();
    if (i < 50) continue;  // warm-up
    frameUs.push_back(std::chrono::duration<double, std::micro>(b - a).count());
    bareUs.push_back(std::chrono::duration<double, std::micro>(c - b).count());
  }
  FrameFigures f;
  f.medianUs = Percentile(frameUs, 0.5);
  f.p99Us = Percentile(frameUs, 0.99);
  const double bare = Percentile(bareUs, 0.5);
  // A frame median of 300 us over a visit median of 20 us gives 15.
  f.vsBareIterate = bare > 0 ? f.medianUs / bare : 0;
  f.drawItems = list.items.size();
  return f;
}
