// What every screen between runs is built from: the kept objects it reaches (sound, fade,
// services), a full-screen canvas, the pill button of the title's art, a picture and a scroll
// area.
#pragma once

#include <cstdint>
#include <string>

#include "common/Color.h"
#include "engine/core/Math.h"

class Button;
class RectTransform;
class ScrollView;
class GameServices;
class Image;
class Node;
class SceneChangeEffectCanvas;
class SoundManager;
class World;

namespace ScreenKit {
// The kept objects a screen uses, found once when it is built.
struct Shell {
  SoundManager& sound;
  SceneChangeEffectCanvas& fade;
  GameServices& services;
};
// The host makes the sound player and the fade before any scene: their absence is a wiring
// fault and stops the program.
Shell FindShell(World& world);

// A full-screen canvas under root with a background image of that colour.
Node& MakeCanvas(Node& root, const Color& background);

enum class ButtonStyle : uint8_t { Primary, Secondary };
// A pill button with a centred label; anchoredPosition and size in canvas units.
Button& AddButton(Node& parent, const char* name, const std::string& label, Vec2 anchoredPosition,
                  Vec2 size, uint32_t fontId, ButtonStyle style = ButtonStyle::Primary);

// A picture at its sprite's size, scaled, that lets the pointer through; anchoredPosition in
// canvas units from the parent's centre.
Image& AddSprite(Node& parent, const char* name, uint32_t atlasId, const char* sprite,
                 Vec2 anchoredPosition, float scale = 1);

// A scroll view stretched over the parent and clipped to its rectangle, catching drags anywhere
// on it (a clear ground, between the items too), with an empty content widget "Content". The
// caller sets the view's rectangle and the content's anchors.
struct ScrollArea {
  Node& view;
  ScrollView& scroll;
  RectTransform& content;
};
ScrollArea AddScrollArea(Node& parent, const char* name, bool horizontal);

}  // namespace ScreenKit
