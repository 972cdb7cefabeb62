// Eight hours of countdowns on a moved clock, wired as the panel's root wires them at start: the
// tray title follows every tick, the bell and the desktop's notice follow every end. Resident
// memory may grow by at most 1 MiB from the end of the first hour to the end: a leak check, not
// a speed check.
#include "test_platform.h"
#include "timer_provider.h"
#include "vantel_root.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 tickMicros = 500'000;
constexpr int ticksPerHour = 2 * 3600;
constexpr qint64 growthLimitKb = 1024;

// A day's order: four focus blocks with short breaks between them, then a long break.
constexpr std::array schedule{TimerMode::focus,      TimerMode::shortBreak, TimerMode::focus,
                              TimerMode::shortBreak, TimerMode::focus,      TimerMode::shortBreak,
                              TimerMode::focus,      TimerMode::longBreak};

// AddressSanitizer holds freed memory back in quarantine, so its resident size grows on purpose;
// there LeakSanitizer checks leaks instead (see CMakeLists.txt).
#ifdef VANTEL_SANITIZE
constexpr bool residentSizeIsMeaningful = false;
#else
constexpr bool residentSizeIsMeaningful = true;
#endif

// Resident memory, in kB.
qint64 residentKb() {
    // Read by hand: a regular expression would page in its library between two readings.
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    qFatal("no VmRSS in /proc/self/status");
}

// The titles the tray was given since the last look, which forgets them.
QStringList takeTitles(RecordingChannel& tray) {
    QStringList titles;
    for (const MethodCall& call : std::as_const(tray.calls)) {
        if (call.method != u"setTitle")
            qFatal("unexpected tray call %s", qPrintable(call.method));
        titles << call.arguments.toMap().value(u"title"_s).toString();
    }
    tray.clear();
    return titles;
}
} // namespace

class TestLongRun : public QObject {
    Q_OBJECT
private slots:
    void eightHoursOfCountdownsKeepMemoryFlat();
};

void TestLongRun::eightHoursOfCountdownsKeepMemoryFlat() {
    TestPlatform platform;
    // The test moves the clock and calls _tick itself.
    TimerNotifier* timer = &platform.useHandTickedTimer();
    VantelRoot root(platform.scope);
    QCoro::waitFor(root._init());
    platform.clearCalls();
    const qint64 startMicros = platform.nowMicros;

    int ticks = 0;
    int countdowns = 0;
    qint64 warmKb = 0;
    while (ticks < 8 * ticksPerHour) {
        // Measured between countdowns, with nothing recorded.
        if (warmKb == 0 && ticks >= ticksPerHour)
            warmKb = residentKb();
        timer->switchMode(schedule[countdowns % schedule.size()]);
        timer->start();
        QCoreApplication::processEvents();
        QCOMPARE(takeTitles(platform.trayManager), QStringList{timer->displayTime()});
        int blockTicks = 0;
        while (timer->phase() == TimerPhase::running) {
            platform.nowMicros += tickMicros;
            timer->_tick();
            // Lets the title reach the tray and its answer come back, as the event loop would.
            QCoreApplication::processEvents();
            ++blockTicks;
            // Every tick reaches the tray at once; checked and forgotten each time, so the
            // recording holds no more than one tick's worth.
            QStringList expected{timer->displayTime()};
            if (timer->phase() == TimerPhase::done)
                expected << u"Done! 🍅"_s;
            QCOMPARE(takeTitles(platform.trayManager), expected);
        }
        timer->dismissAlarm();
        // A round trip through the event loop: every message the app sent before it has arrived.
        QCoro::waitFor(platform.instance.send(u"none"_s));
        QCOMPARE(platform.audio.methods(), (QStringList{u"startBell"_s, u"stopBell"_s}));
        QCOMPARE(platform.notifications.methods(), (QStringList{u"notify"_s, u"withdraw"_s}));
        platform.clearCalls();

        ticks += blockTicks;
        ++countdowns;
    }
    const qint64 endKb = residentKb();

    qInfo().noquote() << u"%1 countdowns, %2 ticks, %3 simulated hours: resident %4 kB after the first hour, "
                         "%5 kB at the end, growth %6 kB"_s.arg(countdowns)
                             .arg(ticks)
                             .arg(double(platform.nowMicros - startMicros) / 3.6e9, 0, 'f', 2)
                             .arg(warmKb)
                             .arg(endKb)
                             .arg(endKb - warmKb);
    if (residentSizeIsMeaningful)
        QVERIFY2(endKb - warmKb <= growthLimitKb, "resident memory grew by more than 1 MiB");
}

QTEST_GUILESS_MAIN(TestLongRun)
#include "tst_long_run.moc"
