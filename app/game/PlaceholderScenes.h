// Scenes that stand in until their screens are built: the splash (the real decision), a
// title with a start button, and a game scene placeholder.
#pragma once

class World;

void RegisterPlaceholderScenes(World& world, unsigned fontId);
