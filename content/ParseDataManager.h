// Holds the three content tables; every other part reaches the tables through it.
#pragma once

#include <memory>

#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/SituationDataParser.h"

class ParseDataManager {
 public:
  // Loads all three tables from the resources and requires what they must hold together
  // (TableReferenceCheck); throws ContentError on a malformed or inconsistent table.
  ParseDataManager();
  // Loads them without the check across tables (content-check lists its findings itself).
  struct Unchecked {};
  explicit ParseDataManager(Unchecked);
  ParseDataManager(std::unique_ptr<SituationDataParser> situations,
                   std::unique_ptr<CharacterInfoDataParser> characters,
                   std::unique_ptr<ClueInfoDataParser> clues);

  std::unique_ptr<SituationDataParser> situationDataParser;
  std::unique_ptr<CharacterInfoDataParser> characterInfoDataParser;
  std::unique_ptr<ClueInfoDataParser> clueInfoDataParser;
};
