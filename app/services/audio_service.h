#pragma once

#include "method_channel.h"
#include "provider_scope.h"

#include <QCoro/QCoroTask>
#include <QObject>

// The app's side of the alarm bell: asks the host to ring and to silence it over the audio
// channel, and remembers what it asked for so a request is never sent twice.
class AudioService : public QObject {
    Q_OBJECT
public:
    explicit AudioService(BinaryMessenger& messenger, QObject* parent = nullptr);

    // Whether the bell has been asked for: set before "startBell" is sent, cleared when
    // "stopBell" is sent or the start failed. The host never reports the bell's state.
    bool playing() const { return playing_; }

    // All complete when the host has answered, or at once when nothing is sent. Failures are
    // logged, never thrown; nothing is retried. `volume` is in percent: at 0 nothing is sent,
    // and at the full 100 the bell is asked for without arguments.
    QCoro::Task<> start(int volume = 100);
    QCoro::Task<> stop();
    // One strike at `volume`, without repetition; a ringing bell rings on at that volume, and
    // stops at 0.
    QCoro::Task<> strike(int volume);

private:
    // False when the call failed; the failure is logged.
    QCoro::Task<bool> send(QString method, QCborValue arguments);

    MethodChannel channel_;
    bool playing_ = false;
};

extern const Provider<AudioService> audioService;
