// How a string lays out with a font, without a renderer: its wrapped size and line count, as
// the text cache would render it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

class TextMeasure {
 public:
  explicit TextMeasure(std::filesystem::path fontFile);
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  bool ok() const { return ok_; }

  struct Size {
    int w = 0, h = 0;
    int lines = 0;
  };
  // The text wrapped at wrapWidthPx (0: one line, line breaks still apply).
  Size Measure(const std::string& text, int sizePx, int wrapWidthPx);
  // The distance between two lines at that size.
  int LineSkip(int sizePx);

 private:
  TTF_Font* Font(int sizePx);
  std::filesystem::path file_;
  std::map<int, TTF_Font*> fonts_;
  bool ok_ = false;
  bool started_ = false;
};
