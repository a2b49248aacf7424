// The game-over card: it flips in slowly and, answered either way, falls away while the
// scene changes to the result.
#pragma once

#include "cards/scene/DeckCard.h"

class GameOverCard final : public DeckCard {
 public:
  void ApplyGameOverType(eGameOverType type);
  bool Choice() override;

 protected:
  CardLook::EntryTiming EntryTiming() const override { return CardLook::kGameOverEntry; }
  bool DestroyedAfterFling() const override { return false; }
};
