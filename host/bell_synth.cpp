#include "bell_synth.h"

#include <algorithm>
#include <cmath>

namespace {

struct Partial {
    double omega;     // angular frequency, rad/s
    double amplitude;
    double decay;     // per frame: 1 / (sampleRate * tau)
};

// C5, E5, G5: a major triad rings as a bell rather than a beep. Higher
// partials die away faster, like a struck bar.
constexpr Partial kPartials[3] = {
    {3287.6767119817187, 0.45, 0.000011337868480725624}, // 523.25 Hz, tau 2.0 s
    {4142.189913758142, 0.28, 0.00001619695497246518},   // 659.25 Hz, tau 1.4 s
    {4925.954448975724, 0.18, 0.000022675736961451248},  // 783.99 Hz, tau 1.0 s
};

// 15 ms linear attack keeps the strike from clicking.
constexpr int kAttackFrames = 661;

// Each partial is stepped by rotation (sine) and multiplication (decay) instead of calling sin
// and exp per frame: many times faster. The state is recomputed exactly from the formula at the
// start of every block, so rounding cannot build up beyond a block's worth of steps.
constexpr int kBlockFrames = 1024;

struct Oscillators {
    double s[3], c[3], e[3];
};

// The three partials at `frame`, straight from the formula; `envelope` for the attack.
Oscillators seed(int frame, bool attack) {
    Oscillators o;
    for (int k = 0; k < 3; ++k) {
        const double phase = kPartials[k].omega * double(frame) / double(kBellSampleRate);
        o.s[k] = std::sin(phase);
        o.c[k] = std::cos(phase);
        o.e[k] = attack ? double(frame) / double(kAttackFrames)
                        : std::exp(-double(frame - kAttackFrames) * kPartials[k].decay);
    }
    return o;
}

} // namespace

std::vector<float> synthesizeBellStrike()
{
    std::vector<float> samples(kBellStrikeFrames);
    const double rate = kBellSampleRate;
    double stepSin[3], stepCos[3], stepDecay[3];
    for (int k = 0; k < 3; ++k) {
        stepSin[k] = std::sin(kPartials[k].omega / rate);
        stepCos[k] = std::cos(kPartials[k].omega / rate);
        stepDecay[k] = std::exp(-kPartials[k].decay);
    }
    const auto render = [&](int start, int end, bool attack) {
        Oscillators o = seed(start, attack);
        for (int i = start; i < end; ++i) {
            const double a0 = attack ? double(i) / double(kAttackFrames) : o.e[0];
            const double a1 = attack ? a0 : o.e[1];
            const double a2 = attack ? a0 : o.e[2];
            double v = kPartials[0].amplitude * a0 * o.s[0];
            v += kPartials[1].amplitude * a1 * o.s[1];
            v += kPartials[2].amplitude * a2 * o.s[2];
            samples[std::size_t(i)] = float(std::clamp(v, -1.0, 1.0));
            for (int k = 0; k < 3; ++k) {
                const double nextSin = o.s[k] * stepCos[k] + o.c[k] * stepSin[k];
                o.c[k] = o.c[k] * stepCos[k] - o.s[k] * stepSin[k];
                o.s[k] = nextSin;
                o.e[k] *= stepDecay[k];
            }
        }
    };
    render(0, kAttackFrames, true);
    for (int start = kAttackFrames; start < kBellStrikeFrames; start += kBlockFrames)
        render(start, std::min(start + kBlockFrames, kBellStrikeFrames), false);
    return samples;
}
