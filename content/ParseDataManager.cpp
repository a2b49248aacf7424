/*
 * Builds the three content tables, with or without the check across them.
 */
#include "content/ParseDataManager.h"

#include "content/TableReferenceCheck.h"

// Delegates first, so that all three tables are loaded before the check looks at them.
ParseDataManager::ParseDataManager() : ParseDataManager(Unchecked{}) {
  TableReferenceCheck::Require(*this);
}

ParseDataManager::ParseDataManager(Unchecked)
    : situationDataParser(std::make_unique<SituationDataParser>()),
      characterInfoDataParser(std::make_unique<CharacterInfoDataParser>()),
      clueInfoDataParser(std::make_unique<ClueInfoDataParser>()) {}

// Takes ownership of tables built elsewhere and runs no check across them.
ParseDataManager::ParseDataManager(std::unique_ptr<SituationDataParser> situations,
                                   std::unique_ptr<CharacterInfoDataParser> characters,
                                   std::unique_ptr<ClueInfoDataParser> clues)
    : situationDataParser(std::move(situations)),
      characterInfoDataParser(std::move(characters)),
      clueInfoDataParser(std::move(clues)) {}
