/*
 * Drives the retry of preference writes that failed, with a store that refuses on demand and a
 * retry timer that only notes the delays it is asked for. A change goes from a notifier, or
 * straight from the test, into PendingWrites; if the store refuses it, it is kept by key, a reason
 * is set and a retry is armed. The tests then let the store accept again and call retry, or issue
 * another write, and check what lands. Since results arrive through the event loop, most checks
 * after a retry wait for a condition before the next step.
 */
#include "bounded_wait.h"
#include "history_provider.h"
#include "pending_writes.h"
#include "preferences.h"
#include "quotes_provider.h"
#include "tasks_provider.h"
#include "test_platform.h"
#include "theme_provider.h"

#include <QCborMap>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using std::chrono::milliseconds;

namespace {

// The scope's writes on a hand-driven retry timer: the delays asked for are recorded, and a
// retry happens only when the test calls it.
struct Fixture {
    // The override has to come before a test reads a notifier from the scope, so that the
    // notifier's writes go through this object and its recorded delays.
    Fixture() {
        writes = new PendingWrites(platform.scope.read(preferencesProvider),
                                   [this](milliseconds delay) { delays.append(delay.count()); });
        platform.scope.override(pendingWritesProvider, writes);
    }

    // Declared first, so it is built before the constructor body reads the preferences from its
    // scope.
    TestPlatform platform;
    PendingWrites* writes;
    QList<qint64> delays;
};

// The exception comes out at co_await, so it has to be caught inside a coroutine. Errors other
// than MethodError pass through. The flag must outlive the task.
QCoro::Task<> attempt(QCoro::Task<> write, bool* threw) {
    try {
        co_await write;
    } catch (const MethodError&) {
        *threw = true;
    }
}

// Runs a write that may fail; true when it did.
bool failed(QCoro::Task<> write) {
    bool threw = false;
    // Waiting here for the end of the task is what keeps the pointer to the local flag valid.
    waitBounded(attempt(std::move(write), &threw));
    return threw;
}

} // namespace

class TestPendingWrites : public QObject {
    Q_OBJECT
private slots:
    void everyStoreKeepsAFailedChangeUntilItLands_data();
    void everyStoreKeepsAFailedChangeUntilItLands();
    void retriesBackOffToAMinuteAndStartAgainAfterALanding();
    void theNextChangeCarriesTheFailedOnes();
    void onlyTheNewestWriteOfAKeyCounts_data();
    void onlyTheNewestWriteOfAKeyCounts();
};

void TestPendingWrites::everyStoreKeepsAFailedChangeUntilItLands_data() {
    QTest::addColumn<QString>("store");
    // The keys that must land, each with a text its stored value must hold.
    QTest::addColumn<QStringList>("keys");
    // Runs parallel to the keys: holding[i] is looked for in the value stored under keys[i].
    QTest::addColumn<QStringList>("holding");
    QTest::newRow("tasks") << u"tasks"_s << QStringList{u"vantel-tasks"_s} << QStringList{u"Kept"_s};
    QTest::newRow("history") << u"history"_s << QStringList{u"vantel-history"_s} << QStringList{u"Kept"_s};
    QTest::newRow("theme") << u"theme"_s << QStringList{u"vantel-theme"_s} << QStringList{u"dark"_s};
    QTest::newRow("quotes") << u"quotes"_s << QStringList{u"vantel-quotes"_s} << QStringList{u"Kept"_s};
    // The copy of a value the store could not read is a write like the others.
    QTest::newRow("unreadable task list and its copy")
        << u"unreadable tasks"_s << QStringList{u"vantel-tasks.unreadable"_s, u"vantel-tasks"_s}
        << QStringList{u"not json"_s, u"Kept"_s};
}

void TestPendingWrites::everyStoreKeepsAFailedChangeUntilItLands() {
    QFETCH(QString, store);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, holding);
    Fixture f;
    FakePreferences& disk = f.platform.preferences;
    // Built by hand on the same writes and the fake quote service, while the other notifiers come
    // from the scope.
    QuotesNotifier quotes(*f.writes, f.platform.quotesService.url());
    if (store == u"unreadable tasks"_s) {
        disk.values.insert(u"vantel-tasks"_s, u"not json"_s);
        waitBounded(f.platform.scope.read(tasksProvider).load());
        // Emptied after the load, so "not json" can be found under the copy's key later only if
        // the copy was really written.
        disk.values.clear();
    }
    disk.failWrites = true;
    QSignalSpy changed(f.writes, &PendingWrites::stateChanged);

    if (store == u"tasks"_s || store == u"unreadable tasks"_s) {
        QVERIFY(failed(f.platform.scope.read(tasksProvider).add(u"Kept"_s)));
    } else if (store == u"history"_s) {
        const auto task = std::make_shared<const Task>(Task{u"1"_s, u"Kept"_s, DateTime{0, false}});
        QVERIFY(failed(f.platform.scope.read(historyProvider).complete(task)));
    } else if (store == u"theme"_s) {
        // The theme's own write swallows the failure; the change is still kept.
        waitBounded(f.platform.scope.read(themeProvider).toggle());
    } else {
        f.platform.quotesService.enqueue("application/json", R"({"quoteText":"Kept"})");
        waitBounded(quotes.fetchNew());
    }
    // Waits, because a notifier that swallows the failure gives the test no exception to go by.
    QTRY_COMPARE(f.writes->reason(), u"cannot write"_s);
    // One change and one armed retry hold for each row, also for the one with two keys to land.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(f.delays, QList<qint64>{10'000});
    // This list holds only writes that landed; refused attempts show up in calls instead.
    QVERIFY(disk.writes.isEmpty());

    disk.failWrites = false;
    f.writes->retry();
    QTRY_COMPARE(disk.writes.size(), keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        QVERIFY2(disk.values.value(keys[i]).contains(holding[i]), qPrintable(disk.writes.join(u'\n')));
    QCOMPARE(f.writes->reason(), QString());
    QCOMPARE(changed.size(), 2);
    // Nothing is left to write: a later retry sends nothing and arms nothing.
    f.writes->retry();
    // Gives the event loop a turn, so that a write sent by mistake would be there to be counted.
    QTest::qWait(0);
    QCOMPARE(disk.writes.size(), keys.size());
    QCOMPARE(f.delays.size(), 1);
}

void TestPendingWrites::retriesBackOffToAMinuteAndStartAgainAfterALanding() {
    Fixture f;
    FakePreferences& disk = f.platform.preferences;
    disk.failWrites = true;
    QVERIFY(failed(f.writes->write(u"vantel-theme"_s, u"dark"_s)));
    for (int round = 1; round <= 5; ++round) {
        f.writes->retry();
        // Each failed retry arms the next one, and waiting for its delay makes sure the round is
        // over before another retry is called.
        QTRY_COMPARE(f.delays.size(), round + 1);
    }
    // The delay doubles from 10 to 20 and 40 seconds; the next would be 80 and is held at 60.
    QCOMPARE(f.delays, (QList<qint64>{10'000, 20'000, 40'000, 60'000, 60'000, 60'000}));
    // One call for the first write and one for each of the five retries.
    QCOMPARE(disk.calls.size(), 6);

    disk.failWrites = false;
    f.writes->retry();
    QTRY_COMPARE(disk.values.value(u"vantel-theme"_s), u"dark"_s);
    // The landing has to be taken in before the store refuses again, since it is what sets the
    // delay back.
    QTRY_COMPARE(f.writes->reason(), QString());

    // A failure after a landing waits the shortest time again.
    disk.failWrites = true;
    QVERIFY(failed(f.writes->write(u"vantel-theme"_s, u"light"_s)));
    QCOMPARE(f.delays.last(), 10000);
}

void TestPendingWrites::theNextChangeCarriesTheFailedOnes() {
    Fixture f;
    FakePreferences& disk = f.platform.preferences;
    disk.failWrites = true;
    QVERIFY(failed(f.writes->write(u"vantel-theme"_s, u"dark"_s)));
    // A second key fails while a retry is already armed: both values are kept, but no further
    // delay is asked for.
    QVERIFY(failed(f.writes->write(u"vantel-history"_s, u"[]"_s)));
    QCOMPARE(f.writes->reason(), u"cannot write"_s);

    disk.failWrites = false;
    QVERIFY(!failed(f.writes->write(u"vantel-tasks"_s, u"[]"_s)));
    // The new write and the two kept ones all land without a call to retry.
    QTRY_COMPARE(disk.writes.size(), 3);
    QCOMPARE(disk.values.value(u"vantel-theme"_s), u"dark"_s);
    QCOMPARE(disk.values.value(u"vantel-history"_s), u"[]"_s);
    QCOMPARE(f.writes->reason(), QString());
    // One retry was armed, by the first failure; the landing needed none.
    QCOMPARE(f.delays.size(), 1);
}

void TestPendingWrites::onlyTheNewestWriteOfAKeyCounts_data() {
    // The refused column is the value the store turns down; the unsaved one is the value still to
    // be written afterwards, empty if there is none.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("unsaved");
    // Issued in one turn, "old" before "new"; the store refuses one of them.
    QTest::newRow("the older one failed, the newer landed") << u"old"_s << QString();
    QTest::newRow("the older one landed, the newer failed") << u"new"_s << u"new"_s;
}

void TestPendingWrites::onlyTheNewestWriteOfAKeyCounts() {
    QFETCH(QString, refused);
    QFETCH(QString, unsaved);
    Fixture f;
    FakePreferences& disk = f.platform.preferences;
    const auto accept = disk.responder;
    // Refers to locals of this test, so the stored responder is put back before they go out of
    // scope.
    disk.responder = [&](const MethodCall& call) {
        if (call.arguments.toMap().value("value"_L1).toString() == refused)
            return MethodResponse::error(u"write-failed"_s, u"refused"_s);
        return accept(call);
    };
    // A QCoro task starts when it is called, so both writes are under way before either is waited
    // for.
    QCoro::Task<> older = f.writes->write(u"vantel-theme"_s, u"old"_s);
    QCoro::Task<> newer = f.writes->write(u"vantel-theme"_s, u"new"_s);
    // The results are not checked, since which of the two fails depends on the row.
    failed(std::move(older));
    failed(std::move(newer));
    // The reason is the message of the error, not its code. It stays empty when the newer value
    // landed, though the older write failed.
    QCOMPARE(f.writes->reason(), unsaved.isEmpty() ? QString() : u"refused"_s);

    disk.responder = accept;
    disk.calls.clear();
    f.writes->retry();
    // Without this turn of the event loop the comparison with zero would pass at once, before an
    // unwanted write could show. Resending "old" after "new" had landed would overwrite the newer
    // choice.
    QTest::qWait(0);
    QTRY_COMPARE(disk.calls.size(), unsaved.isEmpty() ? 0 : 1);
    if (!unsaved.isEmpty())
        QTRY_COMPARE(disk.values.value(u"vantel-theme"_s), unsaved);
    QTRY_COMPARE(f.writes->reason(), QString());
}

QTEST_GUILESS_MAIN(TestPendingWrites)
#include "tst_pending_writes.moc"
