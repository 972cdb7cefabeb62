#pragma once

#include "audio_engine.h"

// A fresh PulseAudio output for one strike, or null when its library cannot be loaded.
// The library (the sound server's client and the dozen codec libraries it brings) is loaded
// at the first strike rather than at start, and stays loaded.
std::unique_ptr<AudioEngine> loadPulseAudioEngine();
