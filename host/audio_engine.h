#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Output for one bell strike: plays one buffer once. The player makes a fresh
// engine for every strike, so an engine never has to survive a lost server.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // Begins playing monoSamples (float, -1..1) once. Returns false and fills
    // errorDescription (if given) when output could not be opened.
    virtual bool start(const std::vector<float>& monoSamples, int sampleRate,
                       QString* errorDescription) = 0;

    // Silences output at once. Safe to call repeatedly; implementations also
    // stop in their destructor.
    virtual void stop() = 0;
};

using AudioEngineFactory = std::function<std::unique_ptr<AudioEngine>()>;

// A fresh output of this build's sound system for one strike, or null when there is none:
// PulseAudio on Linux (pulse_audio_loader.cpp), Qt Multimedia in the portable build
// (qt_audio_engine.cpp).
std::unique_ptr<AudioEngine> createAudioEngine();
