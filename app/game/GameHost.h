// The running game without its loop: the window (or the headless screen), the audio, the
// textures and fonts, the world with every scene registered and the kept objects in place.
// The program's loop drives it; the end-to-end tests drive it step by step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"

class AudioBackend;
class World;
class Platform;
class TextCache;
class TextureStore;
struct DrawList;

struct GameHostOptions {
  int widthPx = 540;
  int heightPx = 960;
  bool headless = false;
  uint64_t seed = 1;
  std::filesystem::path dataDir;
  bool memoryStores = false;
  AudioBackend* audio = nullptr;  // tests: a recording double instead of the mixer
};

class GameHost {
 public:
  GameHost();
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Loads the tables, then opens the window: throws ContentError (before the window) when
  // the tables are broken; false with error() set when no window could be opened.
  bool Init(const GameHostOptions& options);
  const std::string& error() const { return error_; }

  World& world();
  Platform& platform();
  TextCache& text();
  uint32_t fontId() const { return fontId_; }
  // Card pictures kept as textures: the two cards on screen, the next and one spare.
  static constexpr std::size_t kPicturesKept = 4;
  // A screen's own sheets (the result's, the endings', the collections') are freed once that
  // many frames were drawn without them (about 10 s of animation); looked at every
  // kSheetSweepFrames frames. The title's and the game's sheets stay.
  static constexpr uint64_t kSheetIdleFrames = 600;
  static constexpr uint64_t kSheetSweepFrames = 60;
  // Frames a card's picture may be left out while it decodes: well inside the 0.6 s a dealt
  // card lies face down, then the frame waits for it.
  static constexpr int kPictureSkipFrames = 20;
  const TextureStore& textures() const;
  std::size_t textureBytes() const;  // atlas and picture textures alive
  uint64_t textureWaits() const;     // draws that had to wait for a picture
  // Waits until every picture asked for is a texture (or dropped): for measurements.
  void SettleTextures();
  // The frame last drawn, as the renderer got it.
  const DrawList& drawList() const;
  // Card pictures in the frame last drawn.
  std::size_t picturesDrawn() const { return picturesDrawn_; }

  // Reads the platform's events and hands them to the world (and the focus handling).
  // Returns the events handed on.
  std::vector<InputEvent> PumpEvents(std::vector<InputEvent> pending = {});
  // Draws the frame and presents it; due captures are written into captureDir.
  void Draw();
  // Resizes the window; the size change arrives with the next events (tests).
  void ResizeWindow(int widthPx, int heightPx);
  // Writes the frame last drawn.
  bool SavePng(const std::filesystem::path& file);
  // Where scene-change and requested captures go; unset: none are written.
  std::filesystem::path captureDir;

 private:
  void OnFocus(bool focused);
  // The world's screen and the renderer's area follow the window (side bars when it is wide).
  void FitScreen();
  // Every atlas the frame's list draws is made a texture first; card pictures go through the
  // cache, which frees the ones no longer shown.
  void PrepareTextures();
  void FreeSheetsLeftBehind();
  void HideAtlas(uint32_t atlasId);
  void Capture(const std::string& label);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_;
  uint32_t fontId_ = 0;
  std::size_t picturesDrawn_ = 0;
};
