// The result screen's pop-up of the islanders a win has just opened: their cards, unlocked,
// with the same info pop-ups as in the collection.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/CollectionScreen.h"

class CharacterInfoDataParser;
class CharacterInformation;

class NewCharacterCollectionUi final : public CollectionScreen {
 public:
  static constexpr const char* kNodeName = "NewCharacterCollectionUi";

  // Opens the pop-up under the result screen's canvas with the cards of those ids; the one
  // open there already is returned as it is.
  static NewCharacterCollectionUi& Open(Node& canvas, uint32_t fontId,
                                        const std::vector<int>& addIdList);

  const CharacterInfoDataParser* caseCharacterInfoDataParser = nullptr;

  void Init();
  void AddCharacterIdList(const std::vector<int>& addIdList);
  void OnCharacterCardInfoKeyBtn(const CharacterInformation& charInfo) {
    OpenCharacterInfo(charInfo);
  }
  void RenewCharCard(int id) { RenewCharacterCard(id); }

 protected:
  void BuildFrame() override;
};
