// Tweens of the usual properties, each targeted at what it moves, so that
// TweenManager::Kill(node) or Kill(component) stops them.
#pragma once

#include "engine/core/TweenManager.h"

// Declarations are enough here, as the functions take these types by reference; a caller that uses
// their members includes their own headers.
class Node;
class SpriteRenderer;
class Image;
class Text;
class ComposedGroup;
class RectTransform;
class World;

namespace TweenShortcuts {
// The returned tween already has its target; calling SetTarget again replaces it, and Kill with
// the object then misses the tween.
Tween& MoveLocal(World& world, Node& node, Vec3 end, float durationSec);
Tween& Move(World& world, Node& node, Vec3 endWorld, float durationSec);
Tween& RotateLocal(World& world, Node& node, Vec3 endEulerDeg, float durationSec);
Tween& ScaleLocal(World& world, Node& node, Vec3 end, float durationSec);
Tween& Color(World& world, SpriteRenderer& sprite, ::Color end, float durationSec);
Tween& Fade(World& world, SpriteRenderer& sprite, float endAlpha, float durationSec);
Tween& Color(World& world, Image& image, ::Color end, float durationSec);
Tween& Fade(World& world, Image& image, float endAlpha, float durationSec);
Tween& Fade(World& world, Text& text, float endAlpha, float durationSec);
Tween& Fade(World& world, ComposedGroup& group, float endAlpha, float durationSec);
Tween& Size(World& world, RectTransform& rect, Vec2 endSizeDelta, float durationSec);
Tween& AnchoredMove(World& world, RectTransform& rect, Vec2 end, float durationSec);
// endAmount runs from 0 for empty to 1 for full, as Image draws it.
Tween& Fill(World& world, Image& image, float endAmount, float durationSec);
}  // namespace TweenShortcuts
