/*
 * Checks how SettingsNotifier reads, clamps, changes and writes the settings, using a preference
 * fake that records each write as "key=value". loaded() plants a stored text and loads the
 * platform's store from it; the tests then compare summary() of the state with an expected line,
 * or the recorded writes with the expected JSON. Planting has to come before the load, and it
 * leaves the record of writes empty. Setters return nothing to wait for, so their writes are
 * polled for, while change() is awaited directly.
 */
#include "bounded_wait.h"
#include "pending_writes.h"
#include "settings_provider.h"
#include "test_platform.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Also the stem of the second key, with ".unreadable" appended, under which a text that could not
// be read is set aside.
const QString key = u"vantel-settings"_s;

// The settings in one line, in the order of the stored members.
QString summary(const Settings& s) {
    // Expected lines depend on this order: focus, short and long break, move or stay, focuses
    // before a long break, itself or wait, volume, focuses done. A new setting needs a place here,
    // or these tests will not notice it.
    return u"%1 %2 %3 %4 %5 %6 %7 %8"_s.arg(s.focusMinutes)
        .arg(s.shortBreakMinutes)
        .arg(s.longBreakMinutes)
        .arg(s.moveToNext ? u"move"_s : u"stay"_s)
        .arg(s.longBreakAfter)
        .arg(s.startByItself ? u"itself"_s : u"wait"_s)
        .arg(s.bellVolume)
        .arg(s.focusDone);
}
const QString defaults = u"25 5 15 stay 4 wait 100 0"_s;

// The platform's store, loaded from `stored` (nothing stored when null).
SettingsNotifier& loaded(TestPlatform& platform, const QString& stored = {}) {
    // Null means the key is absent; other texts, broken ones included, are planted as they are.
    if (!stored.isNull())
        platform.preferences.values.insert(key, stored);
    SettingsNotifier& store = platform.scope.read(settingsProvider);
    waitBounded(store.load());
    return store;
}
} // namespace

class TestSettingsProvider : public QObject {
    Q_OBJECT
private slots:
    void loadReadsWhatItCan_data();
    void loadReadsWhatItCan();
    void changesAreWrittenWithTheUnknownMembers();
    void unreadableTextIsKeptAsideOnce();
    void settersClampAndSkipWhatChangesNothing();
    void theStoredFormReadsBack();
};

void TestSettingsProvider::loadReadsWhatItCan_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("nothing stored") << QString() << defaults << false;
    QTest::newRow("an empty object") << u"{}"_s << defaults << false;
    QTest::newRow("one member, the others take their defaults")
        << u"{\"focusMinutes\":50}"_s << u"50 5 15 stay 4 wait 100 0"_s << false;
    QTest::newRow("everything chosen")
        << u"{\"focusMinutes\":45,\"shortBreakMinutes\":10,\"longBreakMinutes\":30,\"moveToNext\":true,"
           "\"longBreakAfter\":3,\"startByItself\":true,\"bellVolume\":40,\"focusDone\":2}"_s
        << u"45 10 30 move 3 itself 40 2"_s << false;
    // Each member is clamped by itself: 0 becomes 1, 999 becomes 180, -3 becomes 1, a cycle of 1
    // becomes 2, volume 250 becomes 100 and a count of -1 becomes 0.
    QTest::newRow("out of range, brought to the nearest end")
        << u"{\"focusMinutes\":0,\"shortBreakMinutes\":999,\"longBreakMinutes\":-3,\"longBreakAfter\":1,"
           "\"bellVolume\":250,\"focusDone\":-1}"_s
        << u"1 180 1 stay 2 wait 100 0"_s << false;
    // The upper end for focusDone is not fixed but is the longBreakAfter of the same settings: 9
    // becomes 3 here.
    QTest::newRow("a count beyond the cycle") << u"{\"longBreakAfter\":3,\"focusDone\":9}"_s
                                              << u"25 5 15 stay 3 wait 100 3"_s << false;
    // 1e300 does not fit an int, so it has to be limited while still a floating-point number. 49.6
    // is rounded to 50, not cut to 49.
    QTest::newRow("huge and fractional numbers") << u"{\"focusMinutes\":1e300,\"bellVolume\":49.6}"_s
                                                 << u"180 5 15 stay 4 wait 50 0"_s << false;
    // Nothing is converted: the text "50" is not taken as 50, nor 1 as true. The object as a whole
    // still counts as readable, so nothing is set aside.
    QTest::newRow("members of other types take their defaults")
        << u"{\"focusMinutes\":\"50\",\"moveToNext\":1,\"bellVolume\":null,\"longBreakAfter\":[6]}"_s << defaults
        << false;
    QTest::newRow("not JSON") << u"focus=50"_s << defaults << true;
    QTest::newRow("JSON, but not an object") << u"[50,5,15]"_s << defaults << true;
    QTest::newRow("cut short") << u"{\"focusMinutes\":50"_s << defaults << true;
}

void TestSettingsProvider::loadReadsWhatItCan() {
    QFETCH(QString, stored);
    QFETCH(QString, settings);
    QFETCH(bool, unreadable);
    TestPlatform platform;
    SettingsNotifier& store = loaded(platform, stored);
    QCOMPARE(summary(*store.state()), settings);
    // Reading never writes, not even a clamped value.
    QVERIFY(platform.preferences.writes.isEmpty());

    // The first change writes; an unreadable text goes aside first.
    waitBounded(store.change(*store.state()));
    const QStringList keys = [&] {
        QStringList written;
        for (const QString& write : std::as_const(platform.preferences.writes))
            written << write.section(u'=', 0, 0);
        return written;
    }();
    // The order matters: the old text has to be set aside before its key is overwritten, or a stop
    // between the two writes would lose it.
    QCOMPARE(keys, (unreadable ? QStringList{key + u".unreadable"_s, key} : QStringList{key}));
    if (unreadable)
        QCOMPARE(platform.preferences.values.value(key + u".unreadable"_s), stored);
}

void TestSettingsProvider::changesAreWrittenWithTheUnknownMembers() {
    TestPlatform platform;
    // A newer version's members, before and after the known ones.
    SettingsNotifier& store =
        loaded(platform, u"{\"theme\":\"sepia\",\"focusMinutes\":30,\"later\":{\"a\":[1,2]}}"_s);
    store.setShortBreakMinutes(10);
    QTRY_COMPARE(platform.preferences.writes.size(), 1);
    // Members already present keep their places, unknown ones with their nested values; known
    // members that were missing follow at the end with their current values. That is why
    // shortBreakMinutes stands after "later".
    QCOMPARE(platform.preferences.values.value(key),
             u"{\"theme\":\"sepia\",\"focusMinutes\":30,\"later\":{\"a\":[1,2]},\"shortBreakMinutes\":10,"
             "\"longBreakMinutes\":15,\"moveToNext\":false,\"longBreakAfter\":4,\"startByItself\":false,"
             "\"bellVolume\":100,\"focusDone\":0}"_s);
}

void TestSettingsProvider::unreadableTextIsKeptAsideOnce() {
    TestPlatform platform;
    SettingsNotifier& store = loaded(platform, u"{oops"_s);
    store.setFocusMinutes(40);
    store.setFocusMinutes(41);
    // Three writes for two changes: the text set aside, then 40, then 41. Setting aside again at
    // the second change would make a fourth.
    QTRY_COMPARE(platform.preferences.writes.size(), 3);
    QCOMPARE(platform.preferences.writes.at(0), key + u".unreadable={oops"_s);
    QVERIFY(platform.preferences.writes.at(1).startsWith(key + u"={\"focusMinutes\":40,"_s));
    QVERIFY(platform.preferences.writes.at(2).startsWith(key + u"={\"focusMinutes\":41,"_s));
}

void TestSettingsProvider::settersClampAndSkipWhatChangesNothing() {
    TestPlatform platform;
    SettingsNotifier& store = loaded(platform);
    QSignalSpy changes(&store, &Notifier::stateChanged);
    QSignalSpy chosen(&store, &SettingsNotifier::bellVolumeChosen);

    store.setFocusMinutes(500);
    store.setFocusMinutes(180); // the same, once clamped
    store.setLongBreakAfter(1);
    store.setBellVolume(-20);
    store.setBellVolume(0);
    store.setMoveToNext(false);
    // Of the six calls three change something: 500 becomes 180, 1 becomes 2 and -20 becomes 0. The
    // others repeat a value already held, so they cause neither a signal nor a write.
    QCOMPARE(summary(*store.state()), u"180 5 15 stay 2 wait 0 0"_s);
    QCOMPARE(changes.count(), 3);
    // Only a volume that changed is struck, at its clamped level.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 0);
    QTRY_COMPARE(platform.preferences.writes.size(), 3);
}

void TestSettingsProvider::theStoredFormReadsBack() {
    TestPlatform platform;
    SettingsNotifier& store = loaded(platform);
    // Most values lie at an end of their range, where a load that clamps too tightly would alter
    // them. focusDone is 11 because it may not exceed the cycle of 12.
    Settings chosen;
    chosen.focusMinutes = 1;
    chosen.longBreakMinutes = 180;
    chosen.moveToNext = true;
    chosen.longBreakAfter = 12;
    chosen.startByItself = true;
    chosen.bellVolume = 0;
    chosen.focusDone = 11;
    waitBounded(store.change(chosen));

    // A second store starts without the first one's state, so what it shows can only come from the
    // stored text.
    SettingsNotifier restarted(platform.scope.read(pendingWritesProvider));
    waitBounded(restarted.load());
    QCOMPARE(summary(*restarted.state()), summary(chosen));
}

QTEST_GUILESS_MAIN(TestSettingsProvider)
#include "tst_settings_provider.moc"
