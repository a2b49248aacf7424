// The one sound player of the game: a music player and an effects player, and a mute flag
// that silences both. Every screen reaches it through SoundManager::instance.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "run/RunPorts.h"

class AudioBackend;

class SoundManager final : public Component, public ISoundPlayer {
 public:
  static SoundManager* instance;

  explicit SoundManager(AudioBackend& audio) : audio_(audio) {}

  // Start-up: the first one becomes the instance; the title music is put on the music player,
  // started and paused at once.
  void Awake() override;
  void OnDestroy() override;

  void PlaySfx(std::string_view clip) override;
  void PlayBgm(std::string_view clip) override;
  void Stop_Bgm() override;
  void Pause_Bgm();
  void UnPause_Bgm();
  void ChangeMute(bool isMute_);

  bool isMute = false;

  // The music player as it stands (tests and the loop's focus handling read it).
  enum class MusicState { Stopped, Playing, Paused };
  MusicState musicState() const { return state_; }
  const std::string& musicClip() const { return clip_; }

 private:
  AudioBackend& audio_;
  std::string clip_;
  MusicState state_ = MusicState::Stopped;
};
