// The audio players on SDL_mixer: music ("<name>_Bgm") only streams from its file, never
// decoded whole; effects are decoded clips mixed on their own channels, so several overlap.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class MixerAudio final : public AudioBackend {
 public:
  MixerAudio() = default;
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Opens the audio device (the dummy driver when headless); false with error() set.
  bool Init(bool headless);
  const std::string& error() const { return error_; }

  // Finds every .ogg and .wav of the folder as a clip named after the file's stem, and
  // decodes the effects among them.
  int LoadFolder(const std::filesystem::path& dir);

  void PlayMusic(std::string_view clip) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void PlayEffect(std::string_view clip) override;
  bool HasClip(std::string_view clip) const override;

 private:
  struct Clip {
    std::filesystem::path file;  // music streams from here
    Mix_Chunk* chunk = nullptr;  // decoded, for effects only
  };
  const Clip* Find(std::string_view name) const;

  std::map<std::string, Clip, std::less<>> clips_;
  Mix_Music* music_ = nullptr;
  std::string musicClip_;
  bool open_ = false;
  std::string error_;
};
