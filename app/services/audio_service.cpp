/*
 * Sends the bell requests to the host and uses one flag to drop repeats. The flag changes before
 * each call is awaited, so overlapping calls already see the new intent.
 */
#include "audio_service.h"

#include "log_categories.h"

using namespace Qt::StringLiterals;

const Provider<AudioService> audioService{
    [](ProviderScope& scope) { return new AudioService(scope.messenger()); }};

AudioService::AudioService(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , channel_(messenger, u"com.vantel/audio"_s) {}

QCoro::Task<> AudioService::start() {
    if (playing_)
        co_return;
    // Before sending, so a second start while this call is under way sends nothing.
    playing_ = true;
    const QString method = u"startBell"_s;
    const QCborValue noArguments(nullptr);
    try {
        // Only MethodError is caught here; any other exception would reach whoever awaits the
        // task.
        co_await channel_.call(method, noArguments);
    } catch (const MethodError& error) {
        qCDebug(lcAudio).noquote() << u"[AudioService] startBell error: "_s + QString::fromUtf8(error.what());
        // The next alarm tries again.
        playing_ = false;
    }
}

QCoro::Task<> AudioService::stop() {
    if (!playing_)
        co_return;
    // Stays cleared even if the call fails, so a second stop() sends nothing while a later start()
    // sends "startBell" again.
    playing_ = false;
    const QString method = u"stopBell"_s;
    const QCborValue noArguments(nullptr);
    try {
        co_await channel_.call(method, noArguments);
    } catch (const MethodError& error) {
        qCDebug(lcAudio).noquote() << u"[AudioService] stopBell error: "_s + QString::fromUtf8(error.what());
    }
}
