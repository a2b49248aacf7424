// The splash scene's one job: go straight to the game scene when an unfinished run is saved,
// otherwise to the title. Before the world is ready the host shows Frame(): the title's colour
// and the game's name, drawn from nothing but the font.
#pragma once

#include <cstdint>

#include "common/Color.h"
#include "engine/core/Node.h"

struct DrawList;

class SplashObj final : public Component {
 public:
  static constexpr Color kBackground{0.99f, 0.86f, 0.62f, 1};
  static constexpr Color kInk{0.30f, 0.17f, 0.10f, 1};
  static constexpr const char* kTitle = "마지막 생존자";

  // The splash as a draw list for a screen of that many pixels.
  static void Frame(float widthPx, float heightPx, uint32_t fontId, DrawList& list);

  void Start() override;
};
