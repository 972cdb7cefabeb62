#include "test_platform.h"

#include <QCborMap>

TestPlatform::TestPlatform(QObject* parent)
    : QObject(parent)
    , scope(connection.app())
    , preferences(connection.host())
    , windowManager(connection.host(), QStringLiteral("window_manager"))
    , trayManager(connection.host(), QStringLiteral("tray_manager"))
    , urlLauncher(connection.host(), QStringLiteral("url_launcher"))
    , audio(connection.host(), QStringLiteral("com.vantel/audio"))
    // 2026-06-05 10:00:00 UTC: a fixed, ordinary moment.
    , nowMicros(1780653600LL * 1000000) {
    scope.setClock([this] { return nowMicros; });
}

QList<RecordingChannel*> TestPlatform::channels() {
    return {&preferences, &windowManager, &trayManager, &urlLauncher, &audio};
}

const RecordingChannel* TestPlatform::channel(const QString& name) const {
    for (const RecordingChannel* c : const_cast<TestPlatform*>(this)->channels())
        if (c->name() == name)
            return c;
    return nullptr;
}

QStringList TestPlatform::calls(const QString& name) const {
    const RecordingChannel* c = channel(name);
    return c ? c->methods() : QStringList();
}

QVariantMap TestPlatform::lastArguments(const QString& name) const {
    const RecordingChannel* c = channel(name);
    if (!c || c->calls.isEmpty())
        return {};
    return c->calls.last().arguments.toMap().toVariantMap();
}

void TestPlatform::clearCalls() {
    for (RecordingChannel* c : channels())
        c->clear();
}
