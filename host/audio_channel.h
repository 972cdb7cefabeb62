#pragma once

#include "method_channel.h"

#include <QPointer>
#include <QString>

// The channel on which the app asks the host to ring and silence the bell.
inline const QString audioChannelName = QStringLiteral("com.vantel/audio");

enum class BellRequest { start, stop, strike, unknown };

// The request a method name stands for. Names match exactly: other letter cases are unknown.
BellRequest bellRequest(const QString& method);
// The gain a start or a strike asks for: the arguments' "volume", 0 to 1; the full level when
// the arguments carry none.
double bellGain(const QCborValue& arguments);

// Answers the audio channel on `messenger` with the bell of `window->audioPlayer`.
// The handler holds the window weakly: a call that arrives after the window is gone is
// still answered with success, and nothing rings. Of the arguments only the volume is read.
// A template so tests can hand in a window with a fake player.
template <class Window>
void installAudioChannel(BinaryMessenger& messenger, Window* window) {
    // The channel object itself is not kept: the handler lives in the messenger.
    const MethodChannel channel(messenger, audioChannelName);
    channel.setMethodCallHandler(
        [window = QPointer<Window>(window)](const MethodCall& call, const MethodChannel::Respond& respond) {
            switch (bellRequest(call.method)) {
            case BellRequest::start:
                if (window)
                    window->audioPlayer->startBell(bellGain(call.arguments));
                break;
            case BellRequest::strike:
                if (window)
                    window->audioPlayer->strikeBell(bellGain(call.arguments));
                break;
            case BellRequest::stop:
                if (window)
                    window->audioPlayer->stopBell();
                break;
            case BellRequest::unknown:
                respond(MethodResponse::notImplemented());
                return;
            }
            // Only after the player has returned: the app may send the next call at once.
            respond(MethodResponse::success());
        });
}
