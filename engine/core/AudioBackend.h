// The two audio players as the game uses them: one music player holding one clip at a time
// (play from the start, stop, pause, resume), and an effects player whose clips overlap.
// The SDL_mixer backend plays them; tests use a recording double.
#pragma once

#include <string>
#include <string_view>

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Puts the clip on the music player and plays it from the start; clips named "…_Bgm"
  // loop, others (a fanfare) play once.
  virtual void PlayMusic(std::string_view clip) = 0;
  virtual void StopMusic() = 0;
  virtual void PauseMusic() = 0;
  // Resumes the music player's clip where it was paused; nothing when it is stopped.
  virtual void ResumeMusic() = 0;
  virtual void PlayEffect(std::string_view clip) = 0;
  virtual bool HasClip(std::string_view clip) const = 0;
};

// Does nothing; for programs without sound.
class SilentAudio final : public AudioBackend {
 public:
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void PlayEffect(std::string_view) override {}
  bool HasClip(std::string_view) const override { return false; }
};
