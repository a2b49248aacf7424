/*
 * Delays the mono input, feeds it to eight parallel combs per channel, passes their sum through
 * four allpasses in series and adds the result to the stereo output. The constructor sizes the
 * delay lines, and their contents stay in the object, so a second Process call starts from what
 * the first left in them.
 */
#include "tools/synth/Reverb.h"

#include <cstddef>

namespace {
constexpr int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpasses[4] = {556, 441, 341, 225};
constexpr int kSpread = 23;
constexpr int kPreDelay = 1100;  // 25 ms keeps the attacks clear of the tail
}  // namespace

// For room from 0 to 1 the feedback runs from 0.7 to 0.98. It must stay below 1, or the combs
// would never die away.
Reverb::Reverb(double room, double damping)
    : feedback_(0.7 + 0.28 * room), damping_(0.4 * damping) {
  for (int ch = 0; ch < 2; ++ch) {
    for (int i = 0; i < 8; ++i) combs_[ch][i].buf.assign(kCombs[i] + ch * kSpread, 0.0);
    for (int i = 0; i < 4; ++i) allpasses_[ch][i].buf.assign(kAllpasses[i] + ch * kSpread, 0.0);
  }
}

void Reverb::Process(const std::vector<float>& in, std::vector<float>& out, double wet) {
  std::vector<double> pre(kPreDelay, 0.0);
  int preIdx = 0;
  const double gain = 0.015 * 3.0 * wet;
  for (std::size_t n = 0; n < in.size(); ++n) {
    // Reading the slot before overwriting it makes the delay exactly kPreDelay samples.
    const double x = pre[preIdx];
    pre[preIdx] = in[n];
    preIdx = preIdx + 1 == kPreDelay ? 0 : preIdx + 1;
    for (int ch = 0; ch < 2; ++ch) {
      double acc = 0;
      for (Comb& c : combs_[ch]) {
        const double y = c.buf[c.idx];
        // A lowpass inside the loop: the highs lose a little more on each round, while the two
        // weights add up to 1 and leave the lows to feedback_.
        c.store = y * (1.0 - damping_) + c.store * damping_;
        c.buf[c.idx] = x + c.store * feedback_;
        if (++c.idx == static_cast<int>(c.buf.size())) c.idx = 0;
        acc += y;
      }
      for (Allpass& a : allpasses_[ch]) {
        const double b = a.buf[a.idx];
        a.buf[a.idx] = acc + b * 0.5;
        acc = b - acc;
        if (++a.idx == static_cast<int>(a.buf.size())) a.idx = 0;
      }
      // Output stops with the input, so a tail needs silence at the end of in, and out must
      // already hold two samples per input frame.
      out[2 * n + ch] += static_cast<float>(gain * acc);
    }
  }
}
