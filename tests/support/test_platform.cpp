/*
 * Wires the app's scope to one end of a connection and the recording fakes to the other, so calls
 * made by stores and views end up in lists that tests can read. Time comes from nowMicros,
 * quotations from a local server and the focus record from a temporary folder. The helpers put
 * data in place and let the stores load it, or look up what a channel has recorded.
 */
#include "test_platform.h"

#include "bounded_wait.h"
#include "focus_record_provider.h"
#include "pending_writes.h"
#include "preferences.h"
#include "quotes_provider.h"
#include "settings_provider.h"
#include "timer_provider.h"

#include <QCborArray>
#include <QCborMap>
#include <QFile>

TestPlatform::TestPlatform(QObject* parent)
    : QObject(parent)
    , scope(connection.app())
    , preferences(connection.host())
    , windowManager(connection.host(), QStringLiteral("window_manager"))
    , trayManager(connection.host(), QStringLiteral("tray_manager"))
    , urlLauncher(connection.host(), QStringLiteral("url_launcher"))
    , audio(connection.host(), QStringLiteral("com.vantel/audio"))
    , notifications(connection.host(), QStringLiteral("com.vantel/notifications"))
    , screens(connection.host(), QStringLiteral("screen_retriever"))
    , instance(connection.host(), QStringLiteral("com.vantel/instance"))
    // 2026-06-05 10:00:00 UTC: a fixed, ordinary moment.
    , nowMicros(1780653600LL * 1000000) {
    // Reads the member on every call, so advanceClock() takes effect at once, here and in the
    // focus record below.
    scope.setClock([this] { return nowMicros; });
    // Quotations come from the local server, never from the real service.
    scope.override(quotesProvider, new QuotesNotifier(scope.read(pendingWritesProvider), quotesService.url()));
    scope.override(focusRecordProvider, new FocusRecordNotifier(recordFolder.filePath(QStringLiteral("focus-record.jsonl")),
                                                                [this] { return nowMicros; }));
    screens.setResponse(QStringLiteral("getAllDisplays"), displays({{{0, 0, 1280, 800}, {0, 24, 1280, 776}}}));
}

// Position and size come from the frame, their visible counterparts from the work area. A work
// area of {0, 24, 1280, 776} gives visiblePosition (0, 24) and visibleSize 1280 x 776.
MethodResponse TestPlatform::displays(const QList<std::pair<QRectF, QRectF>>& screens) {
    const auto point = [](QPointF p) { return QCborMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}}; };
    const auto size = [](QSizeF s) {
        return QCborMap{{QStringLiteral("width"), s.width()}, {QStringLiteral("height"), s.height()}};
    };
    QCborArray list;
    for (const auto& [frame, workArea] : screens)
        list.append(QCborMap{{QStringLiteral("position"), point(frame.topLeft())},
                             {QStringLiteral("size"), size(frame.size())},
                             {QStringLiteral("visiblePosition"), point(workArea.topLeft())},
                             {QStringLiteral("visibleSize"), size(workArea.size())}});
    return MethodResponse::success(QCborMap{{QStringLiteral("displays"), list}});
}

void TestPlatform::showQuotes(const QString& stored) {
    preferences.values.insert(QStringLiteral("vantel-quotes"), stored);
    QuotesNotifier& quotes = scope.read(quotesProvider);
    // The text must be stored before this load, and the load must be finished before the index is
    // read.
    waitBounded(quotes.load());
    while (quotes.index() > 0)
        quotes.goNewer();
}

void TestPlatform::setFocusRecord(const QString& contents) {
    FocusRecordNotifier& record = scope.read(focusRecordProvider);
    QFile file(record.path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents.toUtf8()) < 0)
        qFatal("cannot write the test's focus record");
    // Written bytes may still be in QFile's buffer; without closing first, load() could read an
    // incomplete file.
    file.close();
    record.load();
}

// The ticker factory drops the interval and the callback and returns a ticker that does nothing,
// so time passing never causes a tick.
TimerNotifier& TestPlatform::useHandTickedTimer() {
    struct Idle : Ticker {
        void cancel() override {}
    };
    auto* timer = new TimerNotifier([this] { return nowMicros; },
                                    [](std::chrono::milliseconds, std::function<void()>) -> std::unique_ptr<Ticker> {
                                        return std::make_unique<Idle>();
                                    },
                                    &scope.read(settingsProvider));
    scope.override(timerProvider, timer);
    return *timer;
}

// Lookup by name and clearCalls() both go through this list, so a new channel member must be added
// here too.
QList<RecordingChannel*> TestPlatform::channels() {
    return {&preferences, &windowManager, &trayManager, &urlLauncher, &audio, &notifications, &screens, &instance};
}

const RecordingChannel* TestPlatform::channel(const QString& name) const {
    for (const RecordingChannel* c : const_cast<TestPlatform*>(this)->channels())
        if (c->name() == name)
            return c;
    return nullptr;
}

// An unknown name gives the same empty list as a channel that was never called.
QStringList TestPlatform::calls(const QString& name) const {
    const RecordingChannel* c = channel(name);
    return c ? c->methods() : QStringList();
}

// Arguments that are not a map also come back as an empty map.
QVariantMap TestPlatform::lastArguments(const QString& name) const {
    const RecordingChannel* c = channel(name);
    if (!c || c->calls.isEmpty())
        return {};
    return c->calls.last().arguments.toMap().toVariantMap();
}

// Forgets the recorded calls only; set responses, stored preferences and the list of preference
// writes stay.
void TestPlatform::clearCalls() {
    for (RecordingChannel* c : channels())
        c->clear();
}
