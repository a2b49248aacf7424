#include "run/scene/GameRun.h"

void GameRun::Create(const RunWorld& world, const RunPorts& ports) {
  session_ = std::make_unique<RunSession>(world, ports);
}

void GameRun::Start() {
  if (!session_) return;
  session_->progressMng.InitData();
  if (onDataLoaded) onDataLoaded();
  session_->progressMng.InitProgress();
}

void GameRun::PlayingCardChoiceAnswer(eCardChoiceStateType choiceType) {
  ++answerCount_;
  if (session_) session_->progressMng.PlayingCardChoiceAnswer(choiceType);
}

void GameRun::GameRealEnding() {
  ++answerCount_;
  if (session_) session_->progressMng.GameRealEnding();
}
