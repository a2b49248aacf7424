// title_Bgm: the island theme. C major, 104 bpm, 16 bars (about 37 s). The first eight bars
// ask and answer on the marimba over strummed ukulele; the last eight climb higher with the
// kalimba answering, and the closing G7 turns back into the first bar's C.
#include "tools/synth/Harmony.h"
#include "tools/synth/Music.h"
#include "tools/synth/Score.h"

namespace {
// Beats count from the start of the bar and must rise through the table, because each stroke's
// ring is measured to the next one's beat.
struct Stroke {
  double beat;
  bool down;
  double velocity;
};
// Down, down-up, up-down-up.
constexpr Stroke kIslandStrum[] = {{0.0, true, 0.85},  {1.0, true, 0.6},  {1.5, false, 0.5},
                                   {2.5, false, 0.55}, {3.0, true, 0.65}, {3.5, false, 0.45}};

// One chord to a bar, sixteen in all, to match the length of the score. The bass figure below also
// relies on each chord lasting four beats.
constexpr const char* kProgression =
    "C | Am | F | G | C | Am | Dm7 | G7 |"
    "F | G | Em | Am | Dm7 | Em | F | G7";

// The lengths in each bar add up to four beats, rests included: the second bar is 1.5 + 0.5 + 2.
constexpr const char* kTune =
    "G4:.5 C5:.5 E5:1 D5:.5 C5:.5 E5:1 | A5:1.5 G5:.5 E5:2 |"
    "F5:.5 E5:.5 D5:.5 C5:.5 A4:1 C5:1 | D5:3 r:1 |"
    "G4:.5 C5:.5 E5:1 G5:.5 E5:.5 C6:1 | B5:.5 A5:.5 G5:1 E5:1 r:1 |"
    "F5:.5 E5:.5 D5:.5 F5:.5 A5:1 G5:1 | F5:.5 E5:.5 D5:1 B4:1 r:1 |"
    "A5:1.5 G5:.5 F5:1 A5:1 | G5:1.5 F5:.5 D5:2 |"
    "E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1 | E5:.5 A5:2.5 r:1 |"
    "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 D5:1 | E5:.5 G5:.5 B5:1 G5:1 E5:1 |"
    "A5:1 G5:.5 F5:.5 E5:1 C5:1 | D5:1.5 E5:.5 F5:1 D5:.5 B4:.5";
}  // namespace

// Queues all the parts first and renders them in the last statement. The order of the AddVoice
// calls matters to the sound, since rendering draws its variation voice by voice.
Audio TitleTheme() {
  Score s(104, 4, 16);
  const auto chords = ParseProgression(kProgression, 4);
  Voice& uke = s.AddVoice(Instrument::kUkulele, 0.75, -0.3, 0.25);
  Voice& bass = s.AddVoice(Instrument::kBass, 0.6, 0.0, 0.05);
  Voice& padL = s.AddVoice(Instrument::kPad, 0.13, -0.5, 0.6);
  Voice& padR = s.AddVoice(Instrument::kPad, 0.13, 0.5, 0.6);
  Voice& marimba = s.AddVoice(Instrument::kMarimba, 1.0, 0.15, 0.3);
  Voice& kalimba = s.AddVoice(Instrument::kKalimba, 0.5, 0.55, 0.45);
  Voice& shaker = s.AddVoice(Instrument::kShaker, 1.0, 0.4, 0.1);
  // Strings of an up strum start 0.010 s apart, and this spread can bring two neighbours at most
  // 0.004 s closer, so they keep their order.
  uke.looseSec = 0.002;
  shaker.looseSec = 0.006;

  for (int bar = 0; bar < 16; ++bar) {
    const double b0 = bar * 4.0;
    for (int k = 0; k < 6; ++k) {
      const double beat = b0 + kIslandStrum[k].beat;
      // A stroke rings until the next one, or the bar's end for the last, plus a small overlap:
      // the one at 1.5 lasts 1 + 0.15 beats.
      const double next = k + 1 < 6 ? b0 + kIslandStrum[k + 1].beat : b0 + 4.0;
      s.Strum(uke, UkuleleVoicing(ChordAt(chords, beat)), beat, next - beat + 0.15,
              kIslandStrum[k].down, kIslandStrum[k].velocity);
    }
    static constexpr double kShake[4] = {0.45, 0.25, 0.8, 0.3};
    for (int i = 0; i < 16; ++i) shaker.Play(b0 + 0.25 * i, 0.25, 60, kShake[i % 4]);
  }

  // Each root is looked up near the one before it, so changing a chord can also move the roots
  // after it; 45 serves only the first.
  int near = 45;
  for (const ChordSpan& span : chords) {
    const int root = NearestNote(span.chord.bass, near);
    near = root;
    bass.Play(span.beat, 1.4, root, 0.8);
    bass.Play(span.beat + 1.5, 0.4, root, 0.55);
    // Seven semitones up is the fifth, which suits the major, minor and seventh chords used here;
    // a chord with an altered fifth would clash.
    bass.Play(span.beat + 2.0, 1.4, root + 7, 0.7);
    bass.Play(span.beat + 3.5, 0.4, root + 12, 0.45);
    const auto pad = StackVoicing(span.chord, 55, 4);
    // Alternate chord tones go to the two pads, 0 and 2 to the left, 1 and 3 to the right, which
    // spreads one chord across the stereo field.
    for (std::size_t i = 0; i < pad.size(); ++i)
      (i % 2 ? padR : padL).Play(span.beat, span.beats, pad[i], 0.55);
    // Beat 32 is the start of the ninth bar, 8 bars of 4 beats in.
    if (span.beat >= 32) {
      // The kalimba answers in the second half while the tune holds.
      const auto t = StackVoicing(span.chord, 72, 4);
      kalimba.Play(span.beat + 2.0, 0.5, t[2], 0.5);
      kalimba.Play(span.beat + 2.5, 0.5, t[1], 0.4);
      // With a voicing of just three notes the index wraps to t[0]; t[2] above still needs at
      // least three.
      kalimba.Play(span.beat + 3.0, 0.5, t[3 % t.size()], 0.45);
    }
  }
  s.Melody(marimba, kTune, 0, 0.8);

  return s.RenderLoop({.room = 0.55, .damping = 0.5, .wet = 0.9, .level = 0.72}, 0x7171E);
}
