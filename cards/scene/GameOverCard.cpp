#include "cards/scene/GameOverCard.h"

#include "cards/scene/CardBackGround.h"
#include "engine/core/World.h"
#include "run/RunPorts.h"
#include "run/scene/GameDirector.h"
#include "run/scene/GameRun.h"

void GameOverCard::ApplyGameOverType(eGameOverType type) {
  if (CardBackGround* bg = BackGround()) bg->ApplyGameOverType(type);
}

bool GameOverCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  FlingAway();
  if (GameRun* run = FindProgressManager()) run->NoteAnswer();
  world().scheduler().Invoke(this, "CallResultScene", kResultDelaySec, [this] {
    if (Node* n = world().FindNode(kGameDirectorName))
      if (auto* director = n->GetComponent<GameDirector>()) director->ChangeResultScene();
  });
  return true;
}
