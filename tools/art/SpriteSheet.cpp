/*
 * Turns a list of named drawing callbacks into one packed texture and its text index. Add and
 * AddRows just record work. Write then runs the callbacks, trims the results, moves the pivots to
 * match, packs the boxes on shelves and copies them into the atlas. The rendered canvases stay
 * alive until the end, because the optional row measurements reuse their sizes and kept boxes.
 * Failures are reported on stderr and as a false result, and files written before a failure stay
 * on disk.
 */
#include "tools/art/SpriteSheet.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/AtlasFiles.h"
#include "tools/art/ArtCanvas.h"

namespace {
// One sprite between drawing and writing. It owns its canvas, so it can be moved but not copied.
// The packing fills in atlasX and atlasY, the top left corner of the kept box in the atlas.
struct Rendered {
  std::string name;
  std::unique_ptr<ArtCanvas> canvas;
  int x0 = 0, y0 = 0, w = 0, h = 0;   // the kept part of the canvas
  double pivotX = 0.5, pivotY = 0.5;  // relative to the kept part
  int atlasX = 0, atlasY = 0;
};

// The smallest box holding every pixel with some alpha (at least one pixel).
void Trim(const ArtCanvas& c, int& x0, int& y0, int& w, int& h) {
  // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(c.surface());
  const unsigned char* data = cairo_image_surface_get_data(c.surface());
  const int stride = cairo_image_surface_get_stride(c.surface());
  int minX = c.width(), minY = c.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < c.height(); ++y) {
    // The stride is counted in bytes and can exceed the width times four, so each row is found
    // through the byte pointer. The top 8 bits of a pixel are its alpha, and values up to 2 of 255
    // count as empty.
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < c.width(); ++x)
      if ((row[x] >> 24) > 2) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  }
  // Nothing was drawn. A 1 x 1 box keeps the pivot division in Write away from zero and still
  // gives the sprite a place in the atlas.
  if (maxX < 0) {
    x0 = y0 = 0;
    w = h = 1;
    return;
  }
  // A pixel of margin keeps filtered edges clean.
  x0 = std::max(0, minX - 1);
  // The margin stops at the canvas border. For drawn columns 10 to 19 the box starts at 9 and is
  // min(width, 21) - 9 = 12 wide. For columns starting at 0 there is no margin on the left.
  y0 = std::max(0, minY - 1);
  w = std::min(c.width(), maxX + 2) - x0;
  h = std::min(c.height(), maxY + 2) - y0;
}

// The alpha of the kept box of c, summed per row, top down.
std::vector<int> RowAlpha(const ArtCanvas& c, int x0, int y0, int w, int h) {
  cairo_surface_flush(c.surface());
  const unsigned char* data = cairo_image_surface_get_data(c.surface());
  const int stride = cairo_image_surface_get_stride(c.surface());
  std::vector<int> rows;
  for (int y = y0; y < y0 + h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    int sum = 0;
    for (int x = x0; x < x0 + w; ++x) sum += static_cast<int>(row[x] >> 24);
    rows.push_back(sum);
  }
  return rows;
}

using RowsDraw = std::pair<std::string, std::function<void(ArtCanvas&)>>;

// One line per measured sprite: "name<TAB>row row ...". No file when nothing is measured.
bool WriteRows(const std::filesystem::path& file, const std::vector<RowsDraw>& measured,
               const std::vector<Rendered>& items) {
  if (measured.empty()) return true;
  std::ofstream out(file);
  out << "# name<TAB>alpha summed per row of the sprite, top down\n";
  for (const auto& [name, draw] : measured) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const Rendered& r) { return r.name == name; });
    // AddRows doesn't check names, so a misspelt one is first noticed here and fails the whole
    // write.
    if (it == items.end()) {
      std::fprintf(stderr, "artgen: rows of %s, which is not in the sheet\n", name.c_str());
      return false;
    }
    // The measured drawing gets a canvas of the sprite's full, untrimmed size and is then read
    // through the sprite's kept box. That way row i of the line is row i of the sprite in the
    // atlas.
    ArtCanvas frame(it->canvas->width(), it->canvas->height());
    draw(frame);
    out << name << '\t';
    const std::vector<int> rows = RowAlpha(frame, it->x0, it->y0, it->w, it->h);
    for (std::size_t i = 0; i < rows.size(); ++i) out << (i ? " " : "") << rows[i];
    out << '\n';
  }
  // The stream remembers a failed open or write, so this one check stands for the whole loop.
  return static_cast<bool>(out);
}
}  // namespace

// The callback is only stored here and runs later in Write. Whatever it captures must still be
// valid then, so loop variables and locals have to be captured by value.
void SpriteSheet::Add(std::string spriteName, int w, int h, std::function<void(ArtCanvas&)> draw,
                      double pivotX, double pivotY, bool trim) {
  sprites_.push_back({std::move(spriteName), w, h, std::move(draw), pivotX, pivotY, trim});
}

// The name is looked up during Write, so the order of Add and AddRows calls doesn't matter.
void SpriteSheet::AddRows(const std::string& spriteName, std::function<void(ArtCanvas&)> draw) {
  rows_.emplace_back(spriteName, std::move(draw));
}

bool SpriteSheet::Write(const std::filesystem::path& dir) const {
  std::vector<Rendered> items;
  for (const Entry& e : sprites_) {
    Rendered r;
    r.name = e.name;
    r.canvas = std::make_unique<ArtCanvas>(e.w, e.h);
    e.draw(*r.canvas);
    if (e.trim) {
      Trim(*r.canvas, r.x0, r.y0, r.w, r.h);
    } else {
      // x0 and y0 stay 0 here, so the pivot formula below gives back the pivot that was passed in.
      r.w = e.w;
      r.h = e.h;
    }
    // The pivot in frame pixels (y down), then relative to the kept box (y up).
    const double px = e.pivotX * e.w, pyDown = (1 - e.pivotY) * e.h;
    // Take a 100 x 100 frame with a centred pivot and a kept box at (20, 10) of 40 x 60. Then
    // pivotX = (50 - 20) / 40 = 0.75 and pivotY = 1 - (50 - 10) / 60 = 0.33. A pivot outside the
    // kept box gives a value below 0 or above 1.
    r.pivotX = (px - r.x0) / r.w;
    r.pivotY = 1 - (pyDown - r.y0) / r.h;
    items.push_back(std::move(r));
  }
  // Shelf packing, tallest first; ties by name so the layout never depends on input order.
  std::vector<Rendered*> order;
  // The pointers are taken once items is complete, since a later push_back could move the elements
  // and leave them dangling.
  for (Rendered& r : items) order.push_back(&r);
  std::stable_sort(order.begin(), order.end(), [](const Rendered* a, const Rendered* b) {
    return a->h != b->h ? a->h > b->h : a->name < b->name;
  });
  // The gap keeps 2 px free between neighbours and along the borders, so filtering at a sprite's
  // edge doesn't pick up the next one.
  const int pad = 2;
  int width = 256;
  while (true) {
    int x = pad, y = pad, shelf = 0;
    bool fits = true;
    for (Rendered* r : order) {
      // A sprite wider than the sheet rules out this width, so the attempt ends and the next one
      // starts with the width doubled.
      if (r->w + 2 * pad > width) {
        fits = false;
        break;
      }
      // Starts a new shelf when the row is full. At width 256, three sprites 100 px wide go to x =
      // 2, x = 104 and, as 206 + 100 + 2 is over 256, to x = 2 on the next shelf.
      if (x + r->w + pad > width) {
        x = pad;
        y += shelf + pad;
        shelf = 0;
      }
      // Each attempt overwrites these positions, so the ones left at the end belong to the width
      // that fitted.
      r->atlasX = x;
      r->atlasY = y;
      x += r->w + pad;
      shelf = std::max(shelf, r->h);
    }
    const int height = y + shelf + pad;
    if (fits && height <= width) {
      ArtCanvas atlas(width, height);
      for (const Rendered& r : items) {
        // The offset puts the canvas pixel (x0, y0) at (atlasX, atlasY). The rectangle limits the
        // copy to the kept box, so the rest of the canvas can't paint over neighbours.
        cairo_set_source_surface(atlas.cr(), r.canvas->surface(), r.atlasX - r.x0, r.atlasY - r.y0);
        cairo_rectangle(atlas.cr(), r.atlasX, r.atlasY, r.w, r.h);
        cairo_fill(atlas.cr());
      }
      std::filesystem::create_directories(dir);
      const std::filesystem::path png = dir / (name_ + ".png");
      if (cairo_surface_write_to_png(atlas.surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s\n", png.c_str());
        return false;
      }
      std::ofstream index(dir / (name_ + ".atlas"));
      index << "# name<TAB>x y w h pivotX pivotY\n";
      char line[64];
      for (const Rendered& r : items) {
        // The name is streamed separately, so its length can't overrun the 64-byte buffer. Lines
        // follow the order of the Add calls, not the packing order.
        std::snprintf(line, sizeof line, "\t%d %d %d %d %.5f %.5f\n", r.atlasX, r.atlasY, r.w, r.h,
                      r.pivotX, r.pivotY);
        index << r.name << line;
      }
      std::printf("artgen: %-12s %3zu sprites, %d x %d\n", name_.c_str(), items.size(), width,
                  height);
      return static_cast<bool>(index) && WriteRows(dir / (name_ + ".rows"), rows_, items);
    }
    // The widths tried double from 256, so the default limit of 4096 allows five attempts.
    if (width >= maxSide_) {
      std::fprintf(stderr, "artgen: atlas %s does not fit in %d x %d\n", name_.c_str(), maxSide_,
                   maxSide_);
      return false;
    }
    width *= 2;
  }
}

// Packs a single sprite through the same path as a full sheet. A 700 x 980 picture needs 704 px
// across with its gaps, so 512 is too narrow, and it lands in a texture 1024 wide and 984 high.
bool SpriteSheet::WritePicture(const std::filesystem::path& dir, const std::string& spriteName,
                               int w, int h, std::function<void(ArtCanvas&)> draw) {
  SpriteSheet sheet(AtlasFiles::PictureAtlasName(spriteName));
  sheet.Add(spriteName, w, h, std::move(draw), 0.5, 0.5, /*trim=*/false);
  return sheet.Write(dir);
}
