#pragma once

#include "audio_engine.h"

#include <QObject>

#include <functional>
#include <memory>

// A running repeat timer; destroying it stops it.
class RepeatTimer {
public:
    virtual ~RepeatTimer() = default;
    virtual void stop() = 0;
};

// Makes and starts a timer that calls action every intervalMs on the
// calling thread's event loop. Injected so tests can fire it by hand.
using RepeatTimerFactory =
    std::function<std::unique_ptr<RepeatTimer>(int intervalMs, std::function<void()> action)>;

// The alarm bell: one strike now, then one every kStrikeIntervalMs until
// stopBell(). Each strike gets its own output, so a sound server that went
// away and came back is picked up at the next strike.
class VantelAudioPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int kStrikeIntervalMs = 3500;

    // Empty factories select this build's sound output (createAudioEngine) and a QTimer.
    explicit VantelAudioPlayer(AudioEngineFactory engineFactory = {},
                               RepeatTimerFactory timerFactory = {},
                               QObject* parent = nullptr);
    ~VantelAudioPlayer() override;

    // `gain` scales every strike, 0 to 1.
    void startBell(double gain = 1.0);
    void stopBell();
    // One strike at `gain`. A ringing bell goes on ringing, at that gain from now on.
    void strikeBell(double gain);

private:
    void playBellOnce();

    AudioEngineFactory engineFactory_;
    RepeatTimerFactory timerFactory_;

    std::unique_ptr<AudioEngine> engine;     // current strike's output, or null
    std::unique_ptr<RepeatTimer> loopTimer;  // set while ringing
    double gain_ = 1.0;
};
