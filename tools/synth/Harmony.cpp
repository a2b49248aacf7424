/*
 * Turns chord text into pitch classes and beat spans, then picks MIDI notes for them.
 * ParseProgression checks and times whole bars and hands each symbol to ParseChord; ChordAt looks
 * the resulting spans up by beat. The voicing functions need only a parsed chord. Malformed text
 * and chords that cannot be fingered throw std::invalid_argument.
 */
#include "tools/synth/Harmony.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/synth/Notation.h"

namespace {
[[noreturn]] void Fail(std::string_view what, std::string_view token) {
  throw std::invalid_argument(std::string(what) + " '" + std::string(token) + "'");
}

struct Quality {
  std::string_view name;
  std::vector<int> intervals;
};

const std::vector<Quality>& Qualities() {
  static const std::vector<Quality> kQualities = {
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},     {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},      {"9", {0, 4, 7, 10, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
      {"add9", {0, 4, 7, 14}},   {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},       {"7sus4", {0, 5, 7, 10}},
      {"dim", {0, 3, 6}},
  };
  return kQualities;
}

// In C++ % keeps the sign of the dividend, so -5 % 12 is -5; adding 12 and reducing again gives 7.
int Mod12(int v) {
  return ((v % 12) + 12) % 12;
}

// "F#" -> 6; `used` gets the letters taken.
int ParseRoot(std::string_view text, std::size_t& used, std::string_view symbol) {
  // Semitones above C for the letters A to G. An accidental may step outside 0..11, as Cb does
  // with -1, and Mod12 brings it back to 11.
  static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};
  if (text.empty() || text[0] < 'A' || text[0] > 'G') Fail("bad chord", symbol);
  int pc = kLetters[text[0] - 'A'];
  used = 1;
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    pc += text[1] == '#' ? 1 : -1;
    used = 2;
  }
  return Mod12(pc);
}
}  // namespace

std::vector<int> Chord::PitchClasses() const {
  std::vector<int> out;
  for (int i : intervals) out.push_back(Mod12(root + i));
  return out;
}

Chord ParseChord(std::string_view symbol) {
  Chord chord;
  std::size_t used = 0;
  chord.root = ParseRoot(symbol, used, symbol);
  std::string_view rest = symbol.substr(used);
  const std::size_t slash = rest.find('/');
  const std::string_view quality = rest.substr(0, slash);
  const auto& qualities = Qualities();
  const auto it = std::find_if(qualities.begin(), qualities.end(),
                               [&](const Quality& q) { return q.name == quality; });
  if (it == qualities.end()) Fail("unknown chord quality in", symbol);
  chord.intervals = it->intervals;
  chord.bass = chord.root;
  if (slash != std::string_view::npos) {
    const std::string_view bass = rest.substr(slash + 1);
    chord.bass = ParseRoot(bass, used, symbol);
    if (used != bass.size()) Fail("bad bass in", symbol);
  }
  return chord;
}

std::vector<ChordSpan> ParseProgression(std::string_view text, int beatsPerBar) {
  std::vector<ChordSpan> out;
  std::vector<std::string_view> bar;
  double barStart = 0;
  auto closeBar = [&](std::string_view where) {
    if (bar.empty()) Fail("empty bar before", where);
    double fixed = 0;
    int shared = 0;
    std::vector<double> beats;
    for (std::string_view token : bar) {
      const std::size_t colon = token.find(':');
      // ParseBeats throws on zero, so 0 can mark a chord with no length of its own.
      beats.push_back(colon == std::string_view::npos ? 0.0 : ParseBeats(token.substr(colon + 1)));
      fixed += beats.back();
      if (colon == std::string_view::npos) ++shared;
    }
    const double left = beatsPerBar - fixed;
    // Given lengths must fill the bar exactly, and sharing chords need something left: "F:3 G" in
    // four beats leaves 1 for G, while "F:4 G" throws.
    if (left < -1e-6 || (shared == 0 && left > 1e-6) || (shared > 0 && left < 1e-6))
      Fail("chords do not fill the bar before", where);
    double beat = barStart;
    for (std::size_t i = 0; i < bar.size(); ++i) {
      const double b = beats[i] > 0 ? beats[i] : left / shared;
      out.push_back({beat, b, ParseChord(bar[i].substr(0, bar[i].find(':')))});
      beat += b;
    }
    barStart += beatsPerBar;
    bar.clear();
  };
  for (std::string_view token : Tokens(text)) {
    if (token == "|")
      closeBar(token);
    else
      bar.push_back(token);
  }
  if (!bar.empty()) closeBar("<end>");
  if (out.empty()) Fail("no chords in", text);
  return out;
}

const Chord& ChordAt(const std::vector<ChordSpan>& progression, double beat) {
  // The slack gives the next chord to a beat that rounding left just short of the boundary. The
  // progression must not be empty, since back() is the fallback.
  for (const ChordSpan& span : progression)
    if (beat < span.beat + span.beats - 1e-9) return span.chord;
  return progression.back().chord;
}

std::array<int, 4> UkuleleVoicing(const Chord& chord) {
  static constexpr int kOpen[4] = {67, 60, 64, 69};
  const std::vector<int> pcs = chord.PitchClasses();
  std::vector<int> required = pcs;
  // Each five-note quality in the table holds the interval 7, and the erase depends on it: without
  // a fifth, find would return end(), which must not be erased.
  if (required.size() > 4)
    required.erase(std::find(required.begin(), required.end(), Mod12(chord.root + 7)));
  std::array<int, 4> best{};
  int bestCost = 1 << 30;
  // Each code packs four frets of 0 to 7, three bits a string. C major settles on frets 0 0 0 3,
  // which sound 67 60 64 72 at cost 3.
  for (int code = 0; code < 8 * 8 * 8 * 8; ++code) {
    int frets[4], lo = 99, hi = 0, cost = 0;
    bool ok = true;
    for (int s = 0; s < 4; ++s) {
      frets[s] = (code >> (3 * s)) & 7;
      const int pc = Mod12(kOpen[s] + frets[s]);
      ok = ok && std::find(pcs.begin(), pcs.end(), pc) != pcs.end();
      cost += frets[s];
      if (frets[s] > 0) lo = std::min(lo, frets[s]), hi = std::max(hi, frets[s]);
    }
    if (!ok) continue;
    for (int pc : required) {
      bool found = false;
      for (int s = 0; s < 4; ++s) found = found || Mod12(kOpen[s] + frets[s]) == pc;
      ok = ok && found;
    }
    if (!ok) continue;
    // Open strings do not count in lo and hi. A reach beyond two frets costs 2 for each extra one:
    // frets 1 and 5 add 4.
    if (hi > lo) cost += 2 * std::max(0, hi - lo - 2);
    if (cost < bestCost) {
      bestCost = cost;
      for (int s = 0; s < 4; ++s) best[s] = kOpen[s] + frets[s];
    }
  }
  if (bestCost == 1 << 30) throw std::invalid_argument("no ukulele shape for the chord");
  return best;
}

std::vector<int> StackVoicing(const Chord& chord, int lowest, int count) {
  // For root A and lowest 50, Mod12(9 - 50) is 7, so the root lands on 57.
  const int root = lowest + Mod12(chord.root - lowest);
  std::vector<int> out;
  for (std::size_t i = 0; i < chord.intervals.size() && static_cast<int>(i) < count; ++i)
    out.push_back(root + chord.intervals[i]);
  return out;
}

int BassNote(const Chord& chord, int lowest) {
  return lowest + Mod12(chord.bass - lowest);
}

int NearestNote(int pc, int near) {
  // The +6 and -6 bring the step into -6..5: near 60, pc 6 gives 54 and pc 5 gives 65.
  return near + Mod12(pc - near + 6) - 6;
}
