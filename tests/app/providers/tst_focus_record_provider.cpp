#include "bounded_wait.h"
#include "focus_record_provider.h"
#include "settings_provider.h"
#include "tasks_provider.h"
#include "test_platform.h"
#include "timer_provider.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 second = 1'000'000;
constexpr qint64 minute = 60 * second;

// The timer, the task list and the record of one app scope, on the fake clock, the timer
// ticked by hand and wired to the record as the panel root wires them.
struct Scope {
    TestPlatform platform;
    TimerNotifier& timer = platform.useHandTickedTimer();
    TasksNotifier& tasks = platform.scope.read(tasksProvider);
    FocusRecordNotifier& record = platform.scope.read(focusRecordProvider);

    Scope() { record.recordFrom(timer, tasks); }

    void pass(qint64 micros) {
        platform.nowMicros += micros;
        timer._tick();
    }
    QByteArray file() const {
        QFile file(record.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QList<FocusSession> sessions() const { return readFocusRecordFile(record.path()); }
};
} // namespace

// What reaches the focus record from the timer, and what the panel is given of it.
class TestFocusRecordProvider : public QObject {
    Q_OBJECT
private slots:
    void aFocusRunToZeroAppendsOneLine();
    void whatEndsBeforeZeroAppendsNothing_data();
    void whatEndsBeforeZeroAppendsNothing();
    void sessionsThatStartByThemselvesAreRecorded();
    void sessionsBeforeTheFileIsReadAreCountedOnce();
    void todayTextAndTheDayBoundary();
};

void TestFocusRecordProvider::aFocusRunToZeroAppendsOneLine() {
    Scope s;
    waitBounded(s.tasks.add(u"Second"_s));
    waitBounded(s.tasks.add(u"Top"_s));
    s.record.load();
    const qint64 started = s.platform.nowMicros;
    s.timer.start();
    // The top task is taken at the start: a change of the list later does not count.
    waitBounded(s.tasks.add(u"Added while running"_s));
    s.pass(10 * minute);
    s.timer.pause();
    s.platform.nowMicros += 5 * minute;
    s.timer.start();
    s.pass(15 * minute - 2 * second);
    QVERIFY(s.file().isEmpty());
    // Ticks come late (a computer asleep): the session ended at its end instant all the same.
    s.pass(3 * minute);
    QCOMPARE(s.timer.phase(), TimerPhase::done);

    const QList<FocusSession> written = s.sessions();
    QCOMPARE(written.size(), 1);
    QCOMPARE(written[0].start, (DateTime{started, false}));
    QCOMPARE(written[0].end, (DateTime{started + 30 * minute, false}));
    QCOMPARE(written[0].minutes, 25);
    QCOMPARE(written[0].task, u"Top"_s);
    QCOMPARE(s.file().count('\n'), 1);
    QCOMPARE(s.record.state().sessions->size(), 1);
    QCOMPARE(s.record.todayText(), u"Today: 1 × 🍅 · 25 m"_s);

    // Ticks after the end add nothing; the next session starts afresh from its own start.
    s.pass(second);
    s.timer.reset();
    const qint64 next = s.platform.nowMicros;
    s.timer.start();
    s.pass(25 * minute);
    QCOMPARE(s.sessions().size(), 2);
    QCOMPARE(s.sessions()[1].start, (DateTime{next, false}));
}

void TestFocusRecordProvider::whatEndsBeforeZeroAppendsNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("reset while running") << u"reset"_s;
    QTest::newRow("reset while paused") << u"pause, reset"_s;
    QTest::newRow("mode switched while paused") << u"pause, switch"_s;
    QTest::newRow("a break run to zero") << u"break"_s;
}

void TestFocusRecordProvider::whatEndsBeforeZeroAppendsNothing() {
    QFETCH(QString, how);
    Scope s;
    s.record.load();
    if (how == u"break"_s)
        s.timer.switchMode(TimerMode::shortBreak);
    s.timer.start();
    s.pass(4 * minute);
    if (how.startsWith(u"pause"_s))
        s.timer.pause();
    if (how.endsWith(u"reset"_s))
        s.timer.reset();
    if (how.endsWith(u"switch"_s))
        s.timer.switchMode(TimerMode::longBreak);
    // Ticks long past the end instant the cut countdown had.
    s.pass(60 * minute);
    s.pass(second);
    QVERIFY(s.file().isEmpty());
    QCOMPARE(s.record.todayText(), QString());
}

void TestFocusRecordProvider::sessionsThatStartByThemselvesAreRecorded() {
    Scope s;
    SettingsNotifier& settings = s.platform.scope.read(settingsProvider);
    settings.setMoveToNext(true);
    settings.setStartByItself(true);
    // The choices are stored: the tests after this one start from the defaults again.
    const auto defaults = qScopeGuard([&settings] {
        settings.setStartByItself(false);
        settings.setMoveToNext(false);
    });
    waitBounded(s.tasks.add(u"Top"_s));
    s.record.load();
    const qint64 started = s.platform.nowMicros;
    s.timer.start();
    s.pass(25 * minute);
    QCOMPARE(s.timer.mode(), TimerMode::shortBreak);
    QCOMPARE(s.sessions().size(), 1);
    // The break that follows is no focus; the focus after it, begun by itself, is.
    s.pass(5 * minute);
    QCOMPARE(s.timer.mode(), TimerMode::focus);
    QCOMPARE(s.sessions().size(), 1);
    s.pass(25 * minute);
    const QList<FocusSession> written = s.sessions();
    QCOMPARE(written.size(), 2);
    QCOMPARE(written[0].start, (DateTime{started, false}));
    QCOMPARE(written[1].start, (DateTime{started + 30 * minute, false}));
    QCOMPARE(written[1].end, (DateTime{started + 55 * minute, false}));
    QCOMPARE(written[1].task, u"Top"_s);
    QCOMPARE(s.record.todayText(), u"Today: 2 × 🍅 · 50 m"_s);
}

void TestFocusRecordProvider::sessionsBeforeTheFileIsReadAreCountedOnce() {
    Scope s;
    const QByteArray earlier =
        R"({"start":"2026-06-05T08:00:00.000","end":"2026-06-05T08:25:00.000","minutes":25,"task":""})"
        "\n";
    {
        QFile file(s.record.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    QSignalSpy changes(&s.record, &Notifier::stateChanged);
    s.timer.start();
    s.pass(25 * minute);
    // Not read yet: the session went to the file alone, and the panel has nothing.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(s.file().count('\n'), 2);
    QVERIFY(s.file().startsWith(earlier));
    s.record.load();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(s.record.todayText(), u"Today: 2 × 🍅 · 50 m"_s);
}

void TestFocusRecordProvider::todayTextAndTheDayBoundary() {
    Scope s;
    // The clock: 2026-06-05 12:00 in Berlin. Two sessions today, one yesterday.
    s.platform.setFocusRecord(
        uR"({"start":"2026-06-04T10:00:00.000","end":"2026-06-04T10:25:00.000","minutes":25,"task":"A"}
{"start":"2026-06-05T09:00:00.000","end":"2026-06-05T09:50:00.000","minutes":50,"task":"B"}
{"start":"2026-06-05T10:00:00.000","end":"2026-06-05T10:25:00.000","minutes":25,"task":"B"}
)"_s);
    QCOMPARE(s.record.todayText(), u"Today: 2 × 🍅 · 1 h 15 m"_s);
    QCOMPARE(s.record.dayNames(), (QList<QString>{"Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"}));
    QCOMPARE(s.record.dayMinutes(), (QList<int>{0, 0, 0, 0, 0, 25, 75}));
    QCOMPARE(s.record.weekText(), u"3 × 🍅 · 1 h 40 m"_s);
    QCOMPARE(s.record.topTasks(), (QList<QString>{"B", "A"}));
    QCOMPARE(s.record.topTaskSessions(), (QList<int>{2, 1}));

    // A session from 23:50 to 00:15 belongs to the new day, which began without the others.
    s.platform.nowMicros += 11 * 60 * minute + 50 * minute;
    s.timer.start();
    s.pass(25 * minute);
    QCOMPARE(s.record.todayText(), u"Today: 1 × 🍅 · 25 m"_s);
    QCOMPARE(s.record.dayMinutes(), (QList<int>{0, 0, 0, 0, 25, 75, 25}));

    // The same day, nothing to take anew.
    QSignalSpy changes(&s.record, &Notifier::stateChanged);
    s.record.followToday();
    QCOMPARE(changes.count(), 0);
    // The next morning, after a night asleep in which the midnight timer did not run: the line
    // goes at the panel's opening, though nothing was recorded.
    s.platform.nowMicros += 24 * 60 * minute;
    s.record.followToday();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(s.record.todayText(), QString());
    QCOMPARE(s.record.weekText(), u"4 × 🍅 · 2 h 5 m"_s);
}

QTEST_MAIN(TestFocusRecordProvider)
#include "tst_focus_record_provider.moc"
