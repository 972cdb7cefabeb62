#pragma once

#include "binary_messenger.h"
#include "provider_scope.h"
#include "recording_channel.h"
#include "scripted_http_server.h"

#include <QObject>
#include <QRectF>
#include <QTemporaryDir>
#include <QVariantMap>

class TimerNotifier;

// The app's scope wired to fakes of every plug-in channel, for tests of stores and views.
// QML tests reach it as the context property `testPlatform`.
class TestPlatform : public QObject {
    Q_OBJECT
public:
    explicit TestPlatform(QObject* parent = nullptr);

    MessengerConnection connection;
    ProviderScope scope;
    FakePreferences preferences;
    RecordingChannel windowManager;
    RecordingChannel trayManager;
    RecordingChannel urlLauncher;
    RecordingChannel audio;
    RecordingChannel notifications;
    // Answers one 1280 x 800 screen with a 24-pixel bar along its top, unless told otherwise.
    RecordingChannel screens;
    // The command line of later starts of the program (host -> app), and the app's reports.
    RecordingChannel instance;
    // The quotation service the scope's quote store asks; answers 404 unless scripted.
    ScriptedHttpServer quotesService;

    // Holds the scope's focus record, never the user's.
    QTemporaryDir recordFolder;

    // The fake wall clock, in microseconds since the epoch; advanced by tests.
    qint64 nowMicros;

    Q_INVOKABLE QStringList calls(const QString& channel) const;
    Q_INVOKABLE QVariantMap lastArguments(const QString& channel) const;
    Q_INVOKABLE void clearCalls();
    Q_INVOKABLE QString preference(const QString& key) const { return preferences.values.value(key); }
    Q_INVOKABLE void setPreference(const QString& key, const QString& value) { preferences.values.insert(key, value); }
    Q_INVOKABLE void advanceClock(double milliseconds) { nowMicros += qint64(milliseconds * 1000); }
    // Stores `stored` under "vantel-quotes", loads it into the quote store and steps back to
    // the newest quote.
    Q_INVOKABLE void showQuotes(const QString& stored);

    // Writes `contents` as the focus record's file and reads it into the record store.
    Q_INVOKABLE void setFocusRecord(const QString& contents);

    // Puts a timer store on the fake clock in the scope, whose ticks come only from the test's
    // own calls to _tick; must run before the timer store's first use.
    TimerNotifier& useHandTickedTimer();

    // The screens' answer: (frame, work area) pairs, the primary first.
    static MethodResponse displays(const QList<std::pair<QRectF, QRectF>>& screens);

private:
    QList<RecordingChannel*> channels();
    const RecordingChannel* channel(const QString& name) const;
};
