#include "content/ParseDataManager.h"

ParseDataManager::ParseDataManager()
    : situationDataParser(std::make_unique<SituationDataParser>()),
      characterInfoDataParser(std::make_unique<CharacterInfoDataParser>()),
      clueInfoDataParser(std::make_unique<ClueInfoDataParser>()) {}

ParseDataManager::ParseDataManager(std::unique_ptr<SituationDataParser> situations,
                                   std::unique_ptr<CharacterInfoDataParser> characters,
                                   std::unique_ptr<ClueInfoDataParser> clues)
    : situationDataParser(std::move(situations)),
      characterInfoDataParser(std::move(characters)),
      clueInfoDataParser(std::move(clues)) {}
