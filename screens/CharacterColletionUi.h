// The islander collection over the title: a card for every islander 2 to 101 (locked ones as
// silhouettes), the collection rate in the header, and each card's info pop-up.
#pragma once

#include <cstdint>

#include "screens/CollectionScreen.h"

class CharacterInfoDataParser;
class CharacterInformation;

class CharacterColletionUi final : public CollectionScreen {
 public:
  static constexpr const char* kNodeName = "CharacterColletionUi";
  static constexpr int kFirstId = 2, kLastId = 101;

  // Opens the overlay under the title's canvas; the one open there already is returned.
  static CharacterColletionUi& Open(Node& canvas, uint32_t fontId);

  const CharacterInfoDataParser* caseCharacterInfoDataParser = nullptr;

  void Start() override { GenerateCharacterColletCardObjList(); }
  void GenerateCharacterColletCardObjList();
  void OnCharacterCardInfoKeyBtn(const CharacterInformation& charInfo) {
    OpenCharacterInfo(charInfo);
  }
  void RenewCharCard(int id) { RenewCharacterCard(id); }

 private:
  bool generated_ = false;
};
