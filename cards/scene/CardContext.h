// What the card factory hands every card it deals, resolved once when the scene is built: the
// run that takes the card's answer and holds, the sound player, the random source of the
// fling and the face, the picture registry, the coordinate helper, and the scene's widgets a
// card writes into. A card checks it when it starts; nothing here is looked up while playing.
#pragma once

class AssetManager;
class ISoundPlayer;
class Node;
class RunSession;
class Text;
class TranslateManager;
class UniformRandom;

struct CardContext {
  RunSession* run = nullptr;
  ISoundPlayer* sound = nullptr;
  UniformRandom* random = nullptr;
  AssetManager* assets = nullptr;
  TranslateManager* translate = nullptr;
  Text* speechLabel = nullptr;   // the answer's label on the card-deck overlay
  Node* npcDieTextUi = nullptr;  // the islander-death card's line

  bool complete() const {
    return run && sound && random && assets && translate && speechLabel && npcDieTextUi;
  }
};
