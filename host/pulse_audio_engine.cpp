#include "pulse_audio_engine.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace {

// Sets how far ahead of the listener the device renders, which is what may
// still sound after a flush on a device that cannot rewind. Underruns are no
// concern: the strike is queued in the server up front.
constexpr pa_usec_t kTargetLatencyUs = 40 * PA_USEC_PER_MSEC;

} // namespace

PulseAudioEngine::~PulseAudioEngine()
{
    stop();
}

bool PulseAudioEngine::start(const std::vector<float>& monoSamples, int sampleRate,
                             QString* errorDescription)
{
    stop();

    auto fail = [&](const QString& why) {
        stop();
        if (errorDescription)
            *errorDescription = why;
        return false;
    };

    deadlinePassed_ = false;

    const pa_sample_spec format{PA_SAMPLE_FLOAT32LE, static_cast<uint32_t>(sampleRate), 1};
    if (!pa_sample_spec_valid(&format))
        return fail(QStringLiteral("invalid sample rate %1").arg(sampleRate));

    mainloop_ = pa_threaded_mainloop_new();
    if (!mainloop_)
        return fail(QStringLiteral("could not create the sound event loop"));
    if (pa_threaded_mainloop_start(mainloop_) < 0)
        return fail(QStringLiteral("could not start the sound event loop"));

    // Our own copy: the caller's buffer may be gone while the server still
    // asks for data.
    samples_ = monoSamples;
    bytesWritten_ = 0;

    pa_threaded_mainloop_lock(mainloop_);
    QString error;
    const bool ok = [&] {
        context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Vantel");
        if (!context_) {
            error = QStringLiteral("could not create a sound server context");
            return false;
        }
        pa_context_set_state_callback(context_, &PulseAudioEngine::onContextState, this);

        // One deadline covers connecting and readying the stream: a server
        // that accepts the socket and then says nothing must not hang the UI.
        deadline_ = pa_context_rttime_new(context_,
                                          pa_rtclock_now() + kStartTimeoutMs * PA_USEC_PER_MSEC,
                                          &PulseAudioEngine::onDeadline, this);

        // No autospawn: with no server running we want to fail now, not
        // launch one from inside the panel.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            error = lastError();
            return false;
        }
        if (!awaitReady(&PulseAudioEngine::contextSettled, error))
            return false;

        stream_ = pa_stream_new(context_, "Alarm bell", &format, nullptr);
        if (!stream_) {
            error = lastError();
            return false;
        }
        pa_stream_set_state_callback(stream_, &PulseAudioEngine::onStreamState, this);
        pa_stream_set_write_callback(stream_, &PulseAudioEngine::onStreamWrite, this);

        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kTargetLatencyUs, &format));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY,
                                       nullptr, nullptr) < 0) {
            error = lastError();
            return false;
        }
        if (!awaitReady(&PulseAudioEngine::streamSettled, error))
            return false;

        pa_threaded_mainloop_get_api(mainloop_)->time_free(deadline_);
        deadline_ = nullptr;

        // Hand the server the whole strike now, as far as its queue takes
        // it: then a busy UI or a slow mainloop thread cannot starve the
        // stream mid-strike, while the low target latency above still keeps
        // the device buffer short and a flush drops the rest at once.
        const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream_);
        feed(stream_, granted ? granted->maxlength : 0);
        return true;
    }();
    pa_threaded_mainloop_unlock(mainloop_);

    if (!ok)
        return fail(error);
    return true;
}

void PulseAudioEngine::stop()
{
    if (!mainloop_)
        return;

    pa_threaded_mainloop_lock(mainloop_);
    if (stream_) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        // Drop what the server still holds so the bell stops now rather
        // than after its buffered tail.
        if (state == PA_STREAM_READY) {
            if (pa_operation* op = pa_stream_flush(stream_, nullptr, nullptr))
                pa_operation_unref(op);
        }
        if (PA_STREAM_IS_GOOD(state))
            pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (deadline_) {
        pa_threaded_mainloop_get_api(mainloop_)->time_free(deadline_);
        deadline_ = nullptr;
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        // Closing the connection also makes the server drop our stream if
        // the flush above never left the socket.
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    pa_threaded_mainloop_unlock(mainloop_);

    pa_threaded_mainloop_stop(mainloop_);
    pa_threaded_mainloop_free(mainloop_);
    mainloop_ = nullptr;
    samples_.clear();
    bytesWritten_ = 0;
}

bool PulseAudioEngine::awaitReady(Settle (PulseAudioEngine::*state)() const, QString& error)
{
    switch (waitUntil(state)) {
    case Wait::Ready:
        return true;
    case Wait::Failed:
        error = lastError();
        return false;
    case Wait::TimedOut:
        error = QStringLiteral("timed out waiting for the sound server");
        return false;
    }
    return false;
}

PulseAudioEngine::Wait PulseAudioEngine::waitUntil(Settle (PulseAudioEngine::*state)() const)
{
    for (;;) {
        switch ((this->*state)()) {
        case Settle::Ready:
            return Wait::Ready;
        case Settle::Failed:
            return Wait::Failed;
        case Settle::Pending:
            break;
        }
        if (deadlinePassed_)
            return Wait::TimedOut;
        pa_threaded_mainloop_wait(mainloop_);
    }
}

PulseAudioEngine::Settle PulseAudioEngine::contextSettled() const
{
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY)
        return Settle::Ready;
    return PA_CONTEXT_IS_GOOD(state) ? Settle::Pending : Settle::Failed;
}

PulseAudioEngine::Settle PulseAudioEngine::streamSettled() const
{
    // A dying context takes the stream with it; don't wait for the stream
    // to notice.
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
        return Settle::Failed;
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY)
        return Settle::Ready;
    return PA_STREAM_IS_GOOD(state) ? Settle::Pending : Settle::Failed;
}

QString PulseAudioEngine::lastError() const
{
    if (!context_)
        return QStringLiteral("no sound server context");
    return QString::fromUtf8(pa_strerror(pa_context_errno(context_)));
}

void PulseAudioEngine::onContextState(pa_context*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<PulseAudioEngine*>(self)->mainloop_, 0);
}

void PulseAudioEngine::onStreamState(pa_stream*, void* self)
{
    pa_threaded_mainloop_signal(static_cast<PulseAudioEngine*>(self)->mainloop_, 0);
}

void PulseAudioEngine::onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*,
                                  void* self)
{
    auto* engine = static_cast<PulseAudioEngine*>(self);
    engine->deadlinePassed_ = true;
    pa_threaded_mainloop_signal(engine->mainloop_, 0);
}

void PulseAudioEngine::onStreamWrite(pa_stream* stream, std::size_t bytes, void* self)
{
    static_cast<PulseAudioEngine*>(self)->feed(stream, bytes);
}

void PulseAudioEngine::feed(pa_stream* stream, std::size_t budget)
{
    const std::size_t total = samples_.size() * sizeof(float);
    if (bytesWritten_ >= total)
        return;
    std::size_t n = std::min(budget, total - bytesWritten_);
    n -= n % sizeof(float);
    if (n == 0)
        return;
    const char* from = reinterpret_cast<const char*>(samples_.data()) + bytesWritten_;
    if (pa_stream_write(stream, from, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return;
    bytesWritten_ += n;
    // A tail shorter than the prebuffer would otherwise never start playing.
    if (bytesWritten_ >= total) {
        if (pa_operation* op = pa_stream_trigger(stream, nullptr, nullptr))
            pa_operation_unref(op);
    }
}

extern "C" Q_DECL_EXPORT AudioEngine* vantel_pulse_audio_engine()
{
    return new PulseAudioEngine();
}
