// The stat row: the four gauges, indexed by eStateType, with their names.
#pragma once

#include <array>

#include "common/Enums.h"
#include "engine/core/Node.h"

class StateIcon;
class Text;

class StateUi final : public Component {
 public:
  std::array<StateIcon*, 4> stateIconList{};
  std::array<Text*, 4> stateNameTextList{};

  StateIcon* GetStateIconByType(eStateType type) const;
  // After a wait the low-gauge halos stop, the gauge that emptied turns opaque white and
  // every other one fades out.
  void GameOver(eGameOverType gameOverType);

 private:
  void ShowGameOverLook(int deadIndex);
};
