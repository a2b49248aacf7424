// The clue collection over the title: the first 24 clues of the table, found ones with their
// picture, the rest as card backs; the rate in the header; each card's info pop-up.
#pragma once

#include <cstdint>

#include "screens/CollectionScreen.h"

class ClueInfoDataParser;
class ClueInformation;

class ClueCollectionUi final : public CollectionScreen {
 public:
  static constexpr const char* kNodeName = "ClueCollectionUi";
  static constexpr int kMaxCards = 24;

  static ClueCollectionUi& Open(Node& canvas, uint32_t fontId);

  const ClueInfoDataParser* castClueInfoDataParser = nullptr;

  void Start() override { GenerateClueCollectCardObjList(); }
  void GenerateClueCollectCardObjList();
  void OnClueCardInfoKeyBtn(const ClueInformation& clueInfo);
  void RenewClueCard(int id);

 private:
  bool generated_ = false;
};
