#include "vantel_audio_player.h"

#include "bell_synth.h"

#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <string>

namespace {

class QtRepeatTimer final : public RepeatTimer {
public:
    QtRepeatTimer(int intervalMs, std::function<void()> action)
    {
        // Coarse timers may drift by 5%; strikes should keep their beat.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, std::move(action));
        timer_.start();
    }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

VantelAudioPlayer::VantelAudioPlayer(AudioEngineFactory engineFactory,
                                     RepeatTimerFactory timerFactory, QObject* parent)
    : QObject(parent)
    , engineFactory_(std::move(engineFactory))
    , timerFactory_(std::move(timerFactory))
{
    if (!engineFactory_)
        engineFactory_ = createAudioEngine;
    if (!timerFactory_) {
        timerFactory_ = [](int intervalMs, std::function<void()> action) {
            return std::make_unique<QtRepeatTimer>(intervalMs, std::move(action));
        };
    }
}

VantelAudioPlayer::~VantelAudioPlayer()
{
    stopBell();
}

void VantelAudioPlayer::startBell(double gain)
{
    stopBell();
    gain_ = gain;
    playBellOnce();
    // Weak, so a tick already on its way when the player goes does nothing.
    loopTimer = timerFactory_(kStrikeIntervalMs, [self = QPointer<VantelAudioPlayer>(this)] {
        if (self)
            self->playBellOnce();
    });
}

void VantelAudioPlayer::stopBell()
{
    if (loopTimer) {
        loopTimer->stop();
        loopTimer.reset();
    }
    if (engine) {
        engine->stop();
        engine.reset();
    }
}

void VantelAudioPlayer::strikeBell(double gain)
{
    gain_ = gain;
    playBellOnce();
}

void VantelAudioPlayer::playBellOnce()
{
    if (engine) {
        engine->stop();
        engine.reset();
    }
    std::vector<float> strike = synthesizeBellStrike();
    if (gain_ != 1.0) {
        for (float& sample : strike)
            sample = float(double(sample) * gain_);
    }
    std::unique_ptr<AudioEngine> next = engineFactory_();
    QString error;
    if (!next) {
        error = QStringLiteral("no audio output available");
    } else if (next->start(strike, kBellSampleRate, &error)) {
        engine = std::move(next);
        return;
    }
    // One line per failed strike, so a bell that rings silently still
    // leaves a trace; the timer keeps going and the next strike retries.
    const std::string line =
        "[VantelAudio] engine start error: " + error.toStdString() + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}
