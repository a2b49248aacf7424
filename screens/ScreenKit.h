// What every screen between runs builds with: the kept objects it uses, a full-screen canvas and
// the title's pill button.
#pragma once

#include <cstdint>
#include <string>

#include "common/Color.h"
#include "engine/core/Math.h"

class Button;
class GameServices;
class Node;
class SceneChangeEffectCanvas;
class SoundManager;
class World;

namespace ScreenKit {
struct Shell {
  SoundManager& sound;
  SceneChangeEffectCanvas& fade;
  GameServices& services;
};
Shell FindShell(World& world);
Node& MakeCanvas(Node& root, Color background);
Button& AddButton(Node& parent, const char* name, const std::string& label, Vec2 anchoredPosition,
                  Vec2 size, uint32_t fontId);
std::string GroupThousands(int value);
}  // namespace ScreenKit
