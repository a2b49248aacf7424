// An atlas in the making: sprites are drawn one by one into their own canvases, trimmed of
// empty borders (the pivot follows, so trimmed layers still line up), packed into one
// texture, and written as <name>.png with the index <name>.atlas the game reads. Sprites whose
// drawn rows the game needs (a gauge's fill) also get a line in <name>.rows.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class ArtCanvas;

class SpriteSheet {
 public:
  explicit SpriteSheet(std::string name, int maxSidePx = 4096)
      : name_(std::move(name)), maxSide_(maxSidePx) {}

  // A sprite of w x h pixels whose pivot (0..1 from the bottom left of the untrimmed frame)
  // stays put; draw paints it.
  void Add(std::string spriteName, int w, int h, std::function<void(ArtCanvas&)> draw,
           double pivotX = 0.5, double pivotY = 0.5, bool trim = true);

  // Measures the sprite already added under that name: draw paints, in the sprite's frame,
  // the part that counts, and <name>.rows gets its alpha summed per row of the sprite (top
  // down, 255 for each fully covered pixel).
  void AddRows(const std::string& spriteName, std::function<void(ArtCanvas&)> draw);

  // Renders, packs and writes; false with a message on stderr when it does not fit.
  bool Write(const std::filesystem::path& dir) const;
  // A card picture is a sheet of its own, untrimmed, so that the game reads it only while a
  // card shows it.
  static bool WritePicture(const std::filesystem::path& dir, const std::string& spriteName, int w,
                           int h, std::function<void(ArtCanvas&)> draw);
  std::size_t size() const { return sprites_.size(); }
  const std::string& name() const { return name_; }

 private:
  struct Entry {
    std::string name;
    int w, h;
    std::function<void(ArtCanvas&)> draw;
    double pivotX, pivotY;
    bool trim;
  };
  std::string name_;
  int maxSide_;
  std::vector<Entry> sprites_;
  std::vector<std::pair<std::string, std::function<void(ArtCanvas&)>>> rows_;
};
