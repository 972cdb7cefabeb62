// The task and history stores on the real preference plug-in and its settings file: what one
// run of the program writes, the next run reads back, even when the first was killed mid-write.
// The writing runs are child processes of this test, so the reading side starts from the disk.

#include "binary_messenger.h"
#include "bounded_wait.h"
#include "preferences/preferences_plugin.h"
#include "provider_scope.h"
#include "history_provider.h"
#include "tasks_provider.h"
#include "theme_provider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// One run of the app's stores on the real plug-in.
struct Run {
    MessengerConnection connection;
    PreferencesPlugin plugin{connection.host()};
    ProviderScope scope{connection.app()};
    TasksNotifier& tasks = scope.read(tasksProvider);
    HistoryNotifier& history = scope.read(historyProvider);

    Run() {
        waitBounded(tasks.load());
        waitBounded(history.load());
    }

    void completeAt(int index) {
        const TaskPtr task = tasks.state()->at(index);
        waitBounded(history.complete(task));
        waitBounded(tasks.remove(task->id));
    }
};

void say(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// A user's afternoon, each change waited for; prints the lists it ends with.
int changeAndReport() {
    Run run;
    for (const QString& text : {u"Buy milk, eggs"_s, u"say \"hi\"\n@home"_s, u"Call Ann"_s, u"Pay rent; now"_s,
                                u"Grüße 🍅"_s})
        waitBounded(run.tasks.add(text));
    waitBounded(run.tasks.reorder(4, 0));
    run.completeAt(1);
    waitBounded(run.tasks.remove(run.tasks.state()->at(2)->id));
    run.completeAt(0);
    say(Task::listToJson(*run.tasks.state()));
    say(HistoryItem::listToJson(*run.history.state()));
    return 0;
}

// Adds and completes tasks until it is killed, telling after each change how many it made.
[[noreturn]] void changeForever() {
    Run run;
    for (int count = 1;; ++count) {
        waitBounded(run.tasks.add(u"Task %1, \"quoted\", with a long tail of words"_s.arg(count)));
        if (count % 3 == 0)
            run.completeAt(1);
        say(QString::number(count));
    }
}

QString settingsFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"vantel"_s, u"vantel"_s).fileName();
}

} // namespace

class TestStoredListsOnDisk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyChangeSurvivesARestart();
    void aKillAtAnyMomentLeavesReadableLists_data();
    void aKillAtAnyMomentLeavesReadableLists();
    void aValueThatIsNoTextIsKeptAndTheStoreStartsFromItsDefault_data();
    void aValueThatIsNoTextIsKeptAndTheStoreStartsFromItsDefault();
};

void TestStoredListsOnDisk::init() {
    QVERIFY2(settingsFile().contains(u"qttest"_s), qPrintable(settingsFile()));
    QFile::remove(settingsFile());
}

void TestStoredListsOnDisk::everyChangeSurvivesARestart() {
    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {u"--child"_s, u"change"_s});
    QVERIFY(first.waitForFinished(60'000));
    QCOMPARE(first.exitCode(), 0);
    const QStringList lists = QString::fromUtf8(first.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lists.size(), 2);

    Run next;
    QCOMPARE(Task::listToJson(*next.tasks.state()), lists[0]);
    QCOMPARE(HistoryItem::listToJson(*next.history.state()), lists[1]);
    QCOMPARE(next.tasks.count(), 2);
    QCOMPARE(next.history.count(), 2);
}

void TestStoredListsOnDisk::aKillAtAnyMomentLeavesReadableLists_data() {
    QTest::addColumn<int>("changesBeforeKill");
    QTest::newRow("after the first change") << 1;
    QTest::newRow("after a few") << 9;
    QTest::newRow("with a longer list") << 60;
    QTest::newRow("with a long list") << 240;
}

void TestStoredListsOnDisk::aKillAtAnyMomentLeavesReadableLists() {
    QFETCH(int, changesBeforeKill);
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {u"--child"_s, u"forever"_s});
    int reported = 0;
    while (reported < changesBeforeKill) {
        QVERIFY(writer.waitForReadyRead(60'000));
        while (writer.canReadLine())
            reported = writer.readLine().trimmed().toInt();
    }
    // Killed while it goes on writing: wherever it was, the file must hold whole lists.
    writer.kill();
    QVERIFY(writer.waitForFinished(60'000));

    Run next;
    QVERIFY2(next.tasks.count() >= changesBeforeKill - changesBeforeKill / 3,
             qPrintable(u"%1 tasks after %2 changes"_s.arg(next.tasks.count()).arg(changesBeforeKill)));
    QVERIFY(next.history.count() >= changesBeforeKill / 3);
    QCOMPARE(next.tasks.state()->last()->text, u"Task 1, \"quoted\", with a long tail of words"_s);
}

void TestStoredListsOnDisk::aValueThatIsNoTextIsKeptAndTheStoreStartsFromItsDefault_data() {
    QTest::addColumn<QString>("key");
    // An unquoted comma makes Qt read the value as a list of texts.
    QTest::newRow("theme") << u"vantel-theme"_s;
    QTest::newRow("tasks") << u"vantel-tasks"_s;
    QTest::newRow("history") << u"vantel-history"_s;
}

void TestStoredListsOnDisk::aValueThatIsNoTextIsKeptAndTheStoreStartsFromItsDefault() {
    QFETCH(QString, key);
    QFile file(settingsFile());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + key.toUtf8() + "=dark, light\n");
    file.close();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"[StoredText] %1: The value under %1 is not a text"_s.arg(key)));

    Run run;
    ThemeNotifier& theme = run.scope.read(themeProvider);
    waitBounded(theme.load());
    QCOMPARE(theme.state(), false);
    QCOMPARE(run.tasks.count(), 0);
    QCOMPARE(run.history.count(), 0);

    // The first write over it copies it once, as the file spelled it.
    waitBounded(theme.toggle());
    waitBounded(run.tasks.add(u"First"_s));
    run.completeAt(0);
    const QSettings stored(settingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(key + u".unreadable"_s).toString(), u"dark, light"_s);
    QCOMPARE(stored.childKeys().filter(u".unreadable"_s).size(), 1);
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        if (qstrcmp(argv[2], "forever") == 0)
            changeForever();
        return changeAndReport();
    }
    TestStoredListsOnDisk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stored_lists_on_disk.moc"
