// The game's scenes by name: the splash (the decision where to start), the title, the game,
// the result and the two ending scenes.
#pragma once

class World;

void RegisterPlaceholderScenes(World& world, unsigned fontId);
