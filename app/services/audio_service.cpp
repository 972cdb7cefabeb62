#include "audio_service.h"

#include "log_categories.h"

#include <QCborMap>

using namespace Qt::StringLiterals;

namespace {
// The host's gain, 0 to 1; nothing for the full level, which the host plays by default.
QCborValue volumeArguments(int volume) {
    if (volume >= 100)
        return QCborValue(nullptr);
    return QCborMap{{u"volume"_s, double(volume) / 100.0}};
}
} // namespace

const Provider<AudioService> audioService{
    [](ProviderScope& scope) { return new AudioService(scope.messenger()); }};

AudioService::AudioService(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , channel_(messenger, u"com.vantel/audio"_s) {}

QCoro::Task<bool> AudioService::send(QString method, QCborValue arguments) {
    try {
        co_await channel_.call(method, arguments);
        co_return true;
    } catch (const MethodError& error) {
        qCDebug(lcAudio).noquote() << u"[AudioService] %1 error: %2"_s.arg(method, QString::fromUtf8(error.what()));
        co_return false;
    }
}

QCoro::Task<> AudioService::start(int volume) {
    if (playing_ || volume <= 0)
        co_return;
    // Before sending, so a second start while this call is under way sends nothing.
    playing_ = true;
    const QString method = u"startBell"_s;
    const QCborValue arguments = volumeArguments(volume);
    const bool sent = co_await send(method, arguments);
    // The next alarm tries again.
    if (!sent)
        playing_ = false;
}

QCoro::Task<> AudioService::stop() {
    if (!playing_)
        co_return;
    playing_ = false;
    const QString method = u"stopBell"_s;
    const QCborValue noArguments(nullptr);
    co_await send(method, noArguments);
}

QCoro::Task<> AudioService::strike(int volume) {
    // Silent: a ringing bell stops, as it would ring on at the new level.
    if (volume <= 0) {
        co_await stop();
        co_return;
    }
    const QString method = u"strikeBell"_s;
    const QCborValue arguments = volumeArguments(volume);
    co_await send(method, arguments);
}
