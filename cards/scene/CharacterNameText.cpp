/*
 * Holds the next name until RenewText runs, so setting it does not disturb the one shown.
 */
#include "cards/scene/CharacterNameText.h"

#include "content/CharacterInformation.h"
#include "engine/core/Ui.h"

void CharacterNameText::ApplyCharacterInfo(const CharacterInformation& charInfo) {
  nameString = charInfo.id == 0 ? " " : charInfo.name;
}

void CharacterNameText::RenewText() {
  uiText->text = nameString;
}
