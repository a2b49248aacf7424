// Builds a frame's draw list from the world: sprites of active nodes, then every canvas
// (by sort order) with its widgets in tree order. Drawing changes no state of the scene.
#pragma once

class World;
struct DrawList;

namespace SceneDraw {
void Build(World& world, DrawList& list);
}  // namespace SceneDraw
