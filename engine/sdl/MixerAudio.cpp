/*
 * Keeps a map of clips by file stem and plays them through SDL_mixer. LoadFolder fills the map and
 * decodes effects only while the device is open, so Init has to come first for effects to sound.
 * Music is instead opened from its stored path each time it starts, with one piece held at a time.
 * Every playback call checks the open flag, so without a device the player stays silent but still
 * answers which clips exist.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "common/Log.h"

namespace {
// Pieces of music are named "<name>_Bgm": they stream and loop.
bool IsMusic(std::string_view name) {
  // The size test comes first because size() - 4 would wrap around for a shorter name and make
  // substr throw.
  return name.size() >= 4 && name.substr(name.size() - 4) == "_Bgm";
}
}  // namespace

// Music and chunks are freed while the mixer is still open; closing the device comes last.
MixerAudio::~MixerAudio() {
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, clip] : clips_)
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
  if (open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool MixerAudio::Init(bool headless) {
  if (headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error_ = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  return true;
}

int MixerAudio::LoadFolder(const std::filesystem::path& dir) {
  int loaded = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".ogg" && ext != ".wav") continue;
    Clip clip;
    clip.file = entry.path();
    // Music only ever streams from its file; effects are decoded once, here.
    if (open_ && !IsMusic(entry.path().stem().string()))
      clip.chunk = Mix_LoadWAV(entry.path().string().c_str());
    // With no device nothing is decoded, yet the clip is still stored, so HasClip finds it.
    if (open_ && !clip.chunk && !IsMusic(entry.path().stem().string())) {
      Log::Warning("sound " + entry.path().string() + " cannot be read: " + Mix_GetError());
      continue;
    }
    clips_[entry.path().stem().string()] = std::move(clip);
    ++loaded;
  }
  return loaded;
}

const MixerAudio::Clip* MixerAudio::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

bool MixerAudio::HasClip(std::string_view clip) const {
  return Find(clip) != nullptr;
}

void MixerAudio::PlayMusic(std::string_view name) {
  const Clip* clip = Find(name);
  if (!open_ || !clip) return;
  // The old piece is stopped before it is freed and replaced.
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(clip->file.string().c_str());
  musicClip_ = std::string(name);
  // Pieces of music loop; a fanfare played on the music player sounds once.
  if (music_) Mix_PlayMusic(music_, IsMusic(name) ? -1 : 1);
}

void MixerAudio::StopMusic() {
  if (open_) Mix_HaltMusic();
}

void MixerAudio::PauseMusic() {
  if (open_) Mix_PauseMusic();
}

void MixerAudio::ResumeMusic() {
  if (open_ && Mix_PlayingMusic()) Mix_ResumeMusic();
}

void MixerAudio::PlayEffect(std::string_view name) {
  const Clip* clip = Find(name);
  // Channel -1 takes any free one; when all 16 are busy the effect is dropped.
  if (open_ && clip && clip->chunk) Mix_PlayChannel(-1, clip->chunk, 0);
}
