// The one sound player of the game: a music player and an effects player, and a mute flag
// that silences both. The host makes it on the world's kept root; screens are handed it when
// they are built (SoundManager::existing(world)).
#pragma once

#include <string>
#include <string_view>

#include "run/RunPorts.h"
#include "shell/Singleton.h"

class AudioBackend;

class SoundManager final : public Singleton<SoundManager>, public ISoundPlayer {
 public:
  static constexpr const char* kTypeName = "SoundManager";

  explicit SoundManager(AudioBackend& audio) : audio_(audio) {}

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
  // Start-up of the instance: the title music is put on the music player, started and paused.
  void SingletonAwake() override;

  AudioBackend& audio_;
  std::string clip_;
  MusicState state_ = MusicState::Stopped;
};
