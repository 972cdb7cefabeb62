#pragma once

#include "audio_engine.h"

#include <memory>

// Plays one strike through Qt Multimedia's QAudioSink: the sound output of the portable build.
// Qt 6.4's sink waits for the sound server without a time limit, both when it first connects and
// when it opens a stream, so every sink lives on one sound thread of its own and the caller waits
// for it only so long: a server that never answers costs strikes, never the UI.
class QtAudioEngine final : public AudioEngine {
public:
    QtAudioEngine() = default;
    ~QtAudioEngine() override;

    QtAudioEngine(const QtAudioEngine&) = delete;
    QtAudioEngine& operator=(const QtAudioEngine&) = delete;

    // Blocks the caller at most kStartTimeoutMs.
    bool start(const std::vector<float>& monoSamples, int sampleRate, QString* errorDescription) override;
    void stop() override;

    static constexpr int kStartTimeoutMs = 300;

    // One strike as the caller and the sound thread both see it (qt_audio_engine.cpp).
    struct Strike;

private:
    std::shared_ptr<Strike> strike_;
};
