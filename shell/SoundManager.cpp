#include "shell/SoundManager.h"

#include "common/Clips.h"
#include "engine/core/AudioBackend.h"

void SoundManager::SingletonAwake() {
  isMute = false;
  PlayBgm(Clips::title_Bgm);
  Pause_Bgm();
}

void SoundManager::PlaySfx(std::string_view clip) {
  if (isMute) return;
  audio_.PlayEffect(clip);
}

void SoundManager::PlayBgm(std::string_view clip) {
  if (isMute) return;  // the player keeps its clip and state
  clip_ = std::string(clip);
  state_ = MusicState::Playing;
  audio_.PlayMusic(clip);
}

void SoundManager::Stop_Bgm() {
  state_ = MusicState::Stopped;
  audio_.StopMusic();
}

void SoundManager::Pause_Bgm() {
  if (state_ != MusicState::Playing) return;
  state_ = MusicState::Paused;
  audio_.PauseMusic();
}

void SoundManager::UnPause_Bgm() {
  if (state_ != MusicState::Paused) return;
  state_ = MusicState::Playing;
  audio_.ResumeMusic();
}

void SoundManager::ChangeMute(bool isMute_) {
  isMute = isMute_;
  if (isMute) {
    Pause_Bgm();
  } else {
    UnPause_Bgm();
  }
}
