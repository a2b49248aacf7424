// Builds the in-game HUD on the game scene's canvas.
//
//   UIManager& hud = BuildGameHud(world, managerNode, refs);
//   hud.castCharacterMng = &characterMng;          // once the run exists
//   hud.onChangeResultScene = [&director] { director.ChangeResultScene(); };
//   hud.InitHud();                                 // after the saved run is loaded
#pragma once

#include <cstdint>

class Node;
class PlayerDataManager;
class UIManager;
class World;

struct GameHudRefs {
  Node* canvas = nullptr;             // the game scene's screen canvas (built by the scene)
  Node* cardDeckUiObj = nullptr;      // the card-deck overlay widget (RectTransform, card size)
  Node* questionTextUiObj = nullptr;  // the question line widget (a CardTextLine)
  Node* charcterNameUiObj = nullptr;  // the speaker line widget (CharacterNameText)
  PlayerDataManager* playerData = nullptr;
  uint32_t fontId = 1;
};

// Builds the stat row, the survivor count and the bottom panel under refs.canvas (drawn after
// the nodes already there), and the UIManager component on managerNode. Sprites come from the
// "ui_ingame" atlas; a missing one is drawn as a flat colour.
UIManager& BuildGameHud(World& world, Node& managerNode, const GameHudRefs& refs);
