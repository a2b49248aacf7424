/*
 * Drives the audio backend, with a small state machine for music and a per-step filter for
 * effects. The clip, the state and startOnResume_ together tell what the music player holds and
 * whether UnPause_Bgm must start it or resume it.
 */
#include "shell/SoundManager.h"

#include <algorithm>

#include "common/Clips.h"
#include "engine/core/AudioBackend.h"
#include "persistence/UserDataManager.h"
#include "shell/GameServices.h"

void SoundManager::SingletonAwake() {
  PlayBgm(Clips::title_Bgm);
  Pause_Bgm();
}

void SoundManager::Start() {
  if (isDuplicate()) return;
  GameServices* services = GameServices::existing(world());
  if (!services) return;
  profile_ = &services->userData();
  isMute = profile_->isMuteOn;
  isSfxMute = profile_->isSfxMuteOn;
  if (isMute) Pause_Bgm();
}

void SoundManager::PlaySfx(std::string_view clip) {
  if (isSfxMute) return;
  const uint64_t step = world().stepCount();
  // The list covers one step: a clip asked for twice in step 40 plays once, and in step 41 it can
  // play again.
  if (step != sfxStep_) {
    sfxStep_ = step;
    sfxThisStep_.clear();
  }
  if (std::find(sfxThisStep_.begin(), sfxThisStep_.end(), clip) != sfxThisStep_.end()) return;
  sfxThisStep_.emplace_back(clip);
  audio_.PlayEffect(clip);
}

void SoundManager::PlayBgm(std::string_view clip) {
  clip_ = std::string(clip);
  if (isMute) {
    state_ = MusicState::Paused;
    // The backend has not been given this clip, so a plain resume would not start it; the flag
    // makes UnPause_Bgm call PlayMusic instead.
    startOnResume_ = true;
    return;
  }
  state_ = MusicState::Playing;
  startOnResume_ = false;
  audio_.PlayMusic(clip);
}

void SoundManager::Stop_Bgm() {
  state_ = MusicState::Stopped;
  startOnResume_ = false;
  audio_.StopMusic();
}

void SoundManager::Pause_Bgm() {
  if (state_ != MusicState::Playing) return;
  state_ = MusicState::Paused;
  audio_.PauseMusic();
}

void SoundManager::UnPause_Bgm() {
  if (isMute || state_ != MusicState::Paused) return;
  state_ = MusicState::Playing;
  if (startOnResume_) {
    startOnResume_ = false;
    audio_.PlayMusic(clip_);
  } else {
    audio_.ResumeMusic();
  }
}

void SoundManager::ChangeMute(bool isMute_) {
  // Set before the calls below, since UnPause_Bgm returns early while isMute is true.
  isMute = isMute_;
  if (profile_) profile_->ChangeIsSoundOn(isMute, true);
  if (isMute) {
    Pause_Bgm();
  } else {
    UnPause_Bgm();
  }
}

void SoundManager::ChangeSfxMute(bool isSfxMute_) {
  isSfxMute = isSfxMute_;
  if (profile_) profile_->ChangeIsSfxMuteOn(isSfxMute, true);
}
