#pragma once

#include "audio_engine.h"

#include <cstddef>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct pa_mainloop_api;
struct timeval;

// Plays one strike through the PulseAudio sound server. Every instance owns
// its own mainloop, context and stream, so a server that restarted between
// strikes is simply connected to afresh.
class PulseAudioEngine final : public AudioEngine {
public:
    PulseAudioEngine() = default;
    ~PulseAudioEngine() override;

    PulseAudioEngine(const PulseAudioEngine&) = delete;
    PulseAudioEngine& operator=(const PulseAudioEngine&) = delete;

    // Blocks the caller at most kStartTimeoutMs.
    bool start(const std::vector<float>& monoSamples, int sampleRate,
               QString* errorDescription) override;
    void stop() override;

    static constexpr int kStartTimeoutMs = 300;

private:
    enum class Wait { Ready, Failed, TimedOut };
    enum class Settle { Pending, Ready, Failed };

    // Call with the mainloop locked.
    Wait waitUntil(Settle (PulseAudioEngine::*state)() const);
    // Waits as waitUntil does; on failure or time-out sets `error` (caller holds the loop lock).
    bool awaitReady(Settle (PulseAudioEngine::*state)() const, QString& error);
    Settle contextSettled() const;
    Settle streamSettled() const;
    QString lastError() const;
    void feed(pa_stream* stream, std::size_t budget);

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onStreamWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void onDeadline(pa_mainloop_api* api, pa_time_event* event,
                           const struct timeval* tv, void* self);

    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_time_event* deadline_ = nullptr;
    bool deadlinePassed_ = false;

    // Written up front as far as the server queue allows, the rest as the
    // server asks (on the mainloop thread).
    std::vector<float> samples_;
    std::size_t bytesWritten_ = 0;
};
