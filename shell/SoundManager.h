// The one sound player of the game: a music player and an effects player, each with its own
// mute flag (the settings' two toggles). The host makes it on the world's kept root; screens
// are handed it when they are built (SoundManager::existing(world)). When the world has its
// GameServices, the flags are read from the profile in the first step (before any scene
// starts) and every change is written back. One event is one sound: an effect asked for again
// in the same step (an answer and the card it deals) plays once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "run/RunPorts.h"
#include "shell/Singleton.h"

class AudioBackend;
class UserDataManager;

class SoundManager final : public Singleton<SoundManager>, public ISoundPlayer {
 public:
  static constexpr const char* kTypeName = "SoundManager";

  explicit SoundManager(AudioBackend& audio) : audio_(audio) {}

  // Reads the stored flags and applies them.
  void Start() override;

  void PlaySfx(std::string_view clip) override;
  // Muted, the clip waits on the music player and starts from its beginning when unmuted.
  void PlayBgm(std::string_view clip) override;
  void Stop_Bgm() override;
  void Pause_Bgm();
  // Nothing while the music is muted.
  void UnPause_Bgm();
  // Mutes or unmutes the music (paused and resumed where it was) and stores the flag.
  void ChangeMute(bool isMute_);
  // Mutes or unmutes the effects and stores the flag.
  void ChangeSfxMute(bool isSfxMute_);

  bool isMute = false;     // the music
  bool isSfxMute = false;  // the effects

  // The music player as it stands (tests and the loop's focus handling read it).
  enum class MusicState { Stopped, Playing, Paused };
  MusicState musicState() const { return state_; }
  const std::string& musicClip() const { return clip_; }

 private:
  // Start-up of the instance: the title music is put on the music player, started and paused.
  void SingletonAwake() override;

  AudioBackend& audio_;
  UserDataManager* profile_ = nullptr;
  std::string clip_;
  MusicState state_ = MusicState::Stopped;
  bool startOnResume_ = false;  // the clip was put on while muted and has not started
  uint64_t sfxStep_ = 0;
  std::vector<std::string> sfxThisStep_;
};
