// The game scene, built in code: the director at the root, the run, the deck with its card
// factory and the finger's controller, the canvas with the card-deck overlay, the question
// and name lines, and the HUD.
#pragma once

#include <cstdint>

class World;
class Node;

namespace GameScene {
inline constexpr const char* kName = "GameScene";
void Build(World& world, Node& sceneRoot, uint32_t fontId);
}  // namespace GameScene
