/*
 * Splits tune text into tokens and turns them into timed MIDI notes. ParseMelody keeps a running
 * beat, reads lengths and pitches through ParseBeats and ParsePitch, and checks the sum at each
 * bar line. Tokens returns views into the text, so the text must outlive them.
 */
#include "tools/synth/Notation.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {
[[noreturn]] void Fail(std::string_view what, std::string_view token) {
  throw std::invalid_argument(std::string(what) + " '" + std::string(token) + "'");
}

// Digits with at most one point: "3", ".5", "1.25". Read as a ratio of whole numbers, so the
// value is the same correctly rounded double everywhere.
double ParseNumber(std::string_view text, std::string_view token) {
  // "1.25" becomes 125 / 100. A tenth significant digit is refused by the bound on digits.
  int64_t digits = 0, scale = 1;
  bool point = false, any = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9' && digits < 100000000) {
      digits = digits * 10 + (c - '0');
      if (point) scale *= 10;
      any = true;
    } else {
      Fail("bad duration", token);
    }
  }
  if (!any) Fail("bad duration", token);
  return static_cast<double>(digits) / static_cast<double>(scale);
}

// Bars are compared with a little slack for thirds of beats.
bool SameBeats(double a, double b) {
  return std::fabs(a - b) < 1e-6;
}
}  // namespace

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> out;
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && space(text[i])) ++i;
    if (i == text.size()) break;
    std::size_t j = i + 1;
    // A bar line also ends the token before it, so "C4:1|" splits without a space.
    if (text[i] != '|')
      while (j < text.size() && !space(text[j]) && text[j] != '|') ++j;
    out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

int ParsePitch(std::string_view text) {
  static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') Fail("bad pitch", text);
  int pc = kLetters[text[0] - 'A'];
  std::size_t i = 1;
  if (text[i] == '#') {
    ++pc;
    ++i;
  } else if (text[i] == 'b') {
    --pc;
    ++i;
  }
  // The length test comes first because after an accidental i may already be at the end, as in
  // "A#".
  if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') Fail("bad pitch", text);
  // F#5 gives 12 * 6 + 6 = 78. pc is not wrapped, so Cb4 is 59, just below C4.
  return 12 * (text[i] - '0' + 1) + pc;
}

double ParseBeats(std::string_view text) {
  const std::size_t slash = text.find('/');
  double v = slash == std::string_view::npos ? ParseNumber(text, text)
                                             : ParseNumber(text.substr(0, slash), text) /
                                                   ParseNumber(text.substr(slash + 1), text);
  // Written as !(v > 0) so that the NaN from "0/0" fails too; "1/0" is caught as infinite.
  if (!(v > 0) || !std::isfinite(v)) Fail("bad duration", text);
  return v;
}

std::vector<MelodyNote> ParseMelody(std::string_view text, int beatsPerBar) {
  std::vector<MelodyNote> notes;
  double beat = 0, barStart = 0;
  auto closeBar = [&](std::string_view token) {
    if (!SameBeats(beat - barStart, beatsPerBar))
      Fail("bar of " + std::to_string(beat - barStart) + " beats before", token);
    // Snapping to the whole-beat bar start drops the rounding left by thirds before it can add up
    // over the tune.
    beat = barStart += beatsPerBar;
  };
  for (std::string_view token : Tokens(text)) {
    if (token == "|") {
      closeBar(token);
      continue;
    }
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) Fail("no duration in", token);
    const double beats = ParseBeats(token.substr(colon + 1));
    const std::string_view pitch = token.substr(0, colon);
    // A rest adds no note but still moves the beat on below.
    if (pitch != "r") notes.push_back({beat, beats, ParsePitch(pitch)});
    beat += beats;
  }
  // The closing "|" is optional: after one, beat equals barStart and nothing is left to check.
  if (!SameBeats(beat, barStart)) closeBar("<end>");
  return notes;
}
