#pragma once

#include <vector>

inline constexpr int kBellSampleRate = 44100;
inline constexpr int kBellStrikeFrames = 132300; // 3.0 s

// One strike of the alarm bell: three decaying partials after a short linear
// attack, mono float at kBellSampleRate. Computed on every call.
std::vector<float> synthesizeBellStrike();
