// A short Korean line at the top of the screen when the player's progress is not kept as it
// should be: the saved file was damaged and a new one started, it cannot be written, or it
// belongs to a newer version of the game. The banner is kept across scenes, watches the
// profile store and shows each new state once, for a few seconds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "persistence/SqliteKeyValueStore.h"
#include "shell/GameServices.h"

class Text;

namespace StoreNotice {
// The line for a store in that state; empty while the progress is saved as usual.
std::string Text(SqliteKeyValueStore::Health health, bool savedByNewerVersion);
}  // namespace StoreNotice

class StoreNoticeBanner final : public Component {
 public:
  static constexpr const char* kObjectName = "StoreNoticeBanner";
  static constexpr float kShowSec = 6.0f;
  static constexpr float kFadeSec = 0.5f;

  // Builds the kept banner (once; a second call returns the first).
  static StoreNoticeBanner& Create(World& world, uint32_t fontId);

  void Update(float dtSec) override;
  // The line on screen now, empty when none is.
  std::string shownText() const;

 private:
  void Show(const std::string& line);

  Node* panel_ = nullptr;
  ::Text* text_ = nullptr;
  GameServices::StoreState last_;  // the state last seen (a new world's store saves)
};
