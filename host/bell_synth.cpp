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

} // namespace

std::vector<float> synthesizeBellStrike()
{
    std::vector<float> samples(kBellStrikeFrames);
    const double rate = kBellSampleRate;
    for (int i = 0; i < kBellStrikeFrames; ++i) {
        const double t = i;
        double e1, e2, e3;
        if (i < kAttackFrames) {
            e1 = e2 = e3 = t / double(kAttackFrames);
        } else {
            const double since = t - kAttackFrames;
            e1 = std::exp(-since * kPartials[0].decay);
            e2 = std::exp(-since * kPartials[1].decay);
            e3 = std::exp(-since * kPartials[2].decay);
        }
        double v = kPartials[0].amplitude * e1 * std::sin(kPartials[0].omega * t / rate);
        v += kPartials[1].amplitude * e2 * std::sin(kPartials[1].omega * t / rate);
        v += kPartials[2].amplitude * e3 * std::sin(kPartials[2].omega * t / rate);
        samples[std::size_t(i)] = float(std::clamp(v, -1.0, 1.0));
    }
    return samples;
}
