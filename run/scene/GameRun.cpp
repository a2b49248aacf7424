/*
 * Holds the run's session and drives its start: Create must come before Start, which loads data,
 * notifies onDataLoaded, then begins progress.
 */
#include "run/scene/GameRun.h"

#include "common/Check.h"

void GameRun::Create(const RunWorld& world, const RunPorts& ports) {
  session_ = std::make_unique<RunSession>(world, ports);
}

void GameRun::Start() {
  LI_CHECK(session_, "the game scene's builder creates the run");
  session_->progressMng.InitData();
  if (onDataLoaded) onDataLoaded();
  session_->progressMng.InitProgress();
}
