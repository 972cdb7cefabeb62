/*
 * Checks that the theme store reads its choice from the preferences, switches at once on toggle()
 * and writes the new choice each time. The state is a bool, true for dark, and the stored text is
 * "dark" or "light". Failures are treated differently by direction: a failed read reaches whoever
 * awaits load(), while a failed write leaves the switch in force and only logs a warning.
 */
#include "bounded_wait.h"
#include "pending_writes.h"
#include "preferences.h"
#include "test_platform.h"
#include "theme_provider.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
const QString key = u"vantel-theme"_s;
} // namespace

class TestThemeProvider : public QObject {
    Q_OBJECT
private slots:
    void loadReadsTheStoredChoice_data();
    void loadReadsTheStoredChoice();
    void failingReadFailsLoad();
    void toggleWritesTheNewChoice();
    void quickTogglesEndInAgreement_data();
    void quickTogglesEndInAgreement();
    void failingWriteLeavesTheThemeSwitched();
};

void TestThemeProvider::loadReadsTheStoredChoice_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dark");
    QTest::newRow("nothing stored") << false << QString() << false;
    QTest::newRow("dark") << true << u"dark"_s << true;
    QTest::newRow("light") << true << u"light"_s << false;
    // Only the exact text "dark" selects the dark theme. Another letter case, padding or any other
    // text in these rows falls back to light without an error.
    QTest::newRow("other letter case") << true << u"Dark"_s << false;
    QTest::newRow("padded") << true << u" dark"_s << false;
    QTest::newRow("empty") << true << QString(u""_s) << false;
    QTest::newRow("long garbage") << true << QString(100000, u'x') << false;
}

void TestThemeProvider::loadReadsTheStoredChoice() {
    QFETCH(bool, stored);
    QFETCH(QString, text);
    QFETCH(bool, dark);
    TestPlatform platform;
    if (stored)
        platform.preferences.values.insert(key, text);
    ThemeNotifier& theme = platform.scope.read(themeProvider);
    waitBounded(theme.load());
    QCOMPARE(theme.state(), dark);
    // Loading does not repair what it found: garbage stays stored until a toggle replaces it.
    QVERIFY(platform.preferences.writes.isEmpty());
}

void TestThemeProvider::failingReadFailsLoad() {
    TestPlatform platform;
    platform.preferences.failReads = true;
    ThemeNotifier& theme = platform.scope.read(themeProvider);
    QVERIFY_THROWS_EXCEPTION(MethodError, waitBounded(theme.load()));
    QCOMPARE(theme.state(), false);
}

void TestThemeProvider::toggleWritesTheNewChoice() {
    TestPlatform platform;
    ThemeNotifier& theme = platform.scope.read(themeProvider);
    waitBounded(theme.load());
    QSignalSpy changes(&theme, &Notifier::stateChanged);

    waitBounded(theme.toggle());
    QCOMPARE(theme.state(), true);
    QCOMPARE(platform.preferences.writes, QStringList{u"vantel-theme=dark"_s});
    waitBounded(theme.toggle());
    QCOMPARE(theme.state(), false);
    QCOMPARE(platform.preferences.writes, (QStringList{u"vantel-theme=dark"_s, u"vantel-theme=light"_s}));
    QCOMPARE(changes.count(), 2);

    // The next start finds the last choice.
    waitBounded(theme.toggle());
    // A second store on the same pending writes and preferences, with a state of its own. It can
    // only learn about the dark theme from what the first one stored.
    ThemeNotifier restarted(platform.scope.read(pendingWritesProvider));
    waitBounded(restarted.load());
    QCOMPARE(restarted.state(), true);
}

void TestThemeProvider::quickTogglesEndInAgreement_data() {
    QTest::addColumn<int>("toggles");
    QTest::addColumn<bool>("dark");
    // Nothing is stored, so the theme starts light: two toggles lead back to light and three end
    // at dark.
    QTest::newRow("two") << 2 << false;
    QTest::newRow("three") << 3 << true;
}

void TestThemeProvider::quickTogglesEndInAgreement() {
    QFETCH(int, toggles);
    QFETCH(bool, dark);
    TestPlatform platform;
    ThemeNotifier& theme = platform.scope.read(themeProvider);
    // As the header's button does: none of them waited for before the next.
    std::vector<QCoro::Task<>> pending;
    for (int i = 0; i < toggles; ++i)
        pending.push_back(theme.toggle());
    // The tasks can only be moved, and waiting starts after the last toggle has been called, so
    // the writes overlap as much as they can.
    for (QCoro::Task<>& task : pending)
        waitBounded(std::move(task));
    QCOMPARE(theme.state(), dark);
    QCOMPARE(platform.preferences.values.value(key), dark ? u"dark"_s : u"light"_s);
    // Each toggle has its own write, even when a later one has already overruled it. The value
    // stored last must still match the state.
    QCOMPARE(platform.preferences.writes.size(), toggles);
}

void TestThemeProvider::failingWriteLeavesTheThemeSwitched() {
    TestPlatform platform;
    platform.preferences.values.insert(key, u"light"_s);
    platform.preferences.failWrites = true;
    ThemeNotifier& theme = platform.scope.read(themeProvider);
    // Reads still work with failWrites set, so the load succeeds and only the toggle meets the
    // failure.
    waitBounded(theme.load());
    // Kept in memory only: worth a warning, though the user is not told.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"^\\[ThemeNotifier\\] the choice is not stored: "_s));
    waitBounded(theme.toggle());
    QCOMPARE(theme.state(), true);
    QCOMPARE(platform.preferences.values.value(key), u"light"_s);
    // One read by load() and one refused write: the write is not tried again.
    QCOMPARE(platform.preferences.calls.size(), 2);
}

QTEST_GUILESS_MAIN(TestThemeProvider)
#include "tst_theme_provider.moc"
