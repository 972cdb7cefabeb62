/*
 * Runs the task and history stores against a TestPlatform whose preferences are an in-memory fake,
 * and compares the list held in memory, the text stored under a key and the signals or model
 * changes that follow an operation. The stores are read from the platform's scope, changed through
 * calls that return awaitable tasks, and then compared with the fake's values and its record of
 * writes. Some tests wait for an operation with waitBounded; others drop the returned task, check
 * memory at once and let QTRY_COMPARE run the event loop until the writes arrive. Lists are newest
 * first, so an added task or a completed one is expected at index 0.
 */
#include "bounded_wait.h"
#include "format_error.h"
#include "history_provider.h"
#include "tasks_provider.h"
#include "test_platform.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Order is kept, so comparing the result checks the sequence as well as the contents.
QStringList texts(const TaskList& tasks) {
    QStringList result;
    for (const TaskPtr& task : tasks)
        result.append(task->text);
    return result;
}

QStringList texts(const HistoryItemList& items) {
    QStringList result;
    for (const HistoryItemPtr& item : items)
        result.append(item->text);
    return result;
}

// The stored list under `key`, read back with the codec.
QStringList storedTaskTexts(const TestPlatform& platform) {
    // Looks straight into the fake's value map, so the check itself adds no read to the recorded
    // calls.
    return texts(Task::listFromJson(platform.preferences.values.value(u"vantel-tasks"_s)));
}

// A stored task list written by hand, one task per text, ids "1", "2", ….
QString storedTasks(const QStringList& words) {
    // Words go into the JSON without escaping, so a quote or backslash in one would break the
    // text. storedTasks({"B", "A"}) gives B the id "1" and A the id "2": ids follow the position,
    // not the word.
    QStringList objects;
    for (qsizetype i = 0; i < words.size(); ++i)
        objects.append(uR"({"id":"%1","text":"%2","createdAt":"2026-06-01T09:00:00.000"})"_s.arg(i + 1).arg(words[i]));
    return u"["_s + objects.join(u',') + u"]"_s;
}

// A store on the platform's fakes with the given tasks already loaded.
TasksNotifier& loadedTasks(TestPlatform& platform, const QStringList& words) {
    // The text must be in place before load() reads it. The record is cleared after the load, so
    // that callers count just the writes of the operation they test. The returned reference
    // belongs to the platform's scope, so the platform has to outlive it.
    platform.preferences.values.insert(u"vantel-tasks"_s, storedTasks(words));
    TasksNotifier& store = platform.scope.read(tasksProvider);
    waitBounded(store.load());
    platform.preferences.clear();
    return store;
}

// Builds a task that is in no store, with a fixed creation time. A test can therefore tell the
// creation time apart from a completion time taken from the clock.
TaskPtr task(const QString& id, const QString& text) {
    return std::make_shared<const Task>(Task{id, text, DateTime{1'780'000'000'000'000, false}});
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data, if there is one. Tests that need a store build their own TestPlatform, so no
// stored text or list passes from one test or row to the next.
class TestTasksProvider : public QObject {
    Q_OBJECT
private slots:
    void addTrimsAndIgnoresBlankText_data();
    void addTrimsAndIgnoresBlankText();
    void addTakesIdAndCreationTimeFromTheClock();
    void reorder_data();
    void reorder();
    void deleteWritesEvenWhenNothingMatched_data();
    void deleteWritesEvenWhenNothingMatched();
    void quickChangesEndWithTheLastListStored();
    void load_data();
    void load();
    void unreadableTextIsCopiedOnceBeforeItIsOverwritten_data();
    void unreadableTextIsCopiedOnceBeforeItIsOverwritten();
    void aFailedWriteFailsTheOperationOnly();
    void completePutsTheTaskOnTopOfTheHistory();
    void aHundredCompletionsAreKept();
    void historyDeleteAndClearAllAlwaysWrite();
    void historyDatesInAmericanEnglish_data();
    void historyDatesInAmericanEnglish();
    void operationsTellTheModelExactlyTheirChange_data();
    void operationsTellTheModelExactlyTheirChange();
};

void TestTasksProvider::addTrimsAndIgnoresBlankText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("blanks around words") << u"  Buy milk \t"_s << QStringList{"Buy milk", "Old"};
    // No-break and ideographic spaces count as blanks at the ends, just like tabs and line breaks.
    QTest::newRow("line breaks and no-break spaces") << u"\n\u00A0Call Ann\u3000\r\n"_s << QStringList{"Call Ann", "Old"};
    QTest::newRow("blanks inside stay") << u"a  b"_s << QStringList{"a  b", "Old"};
    QTest::newRow("empty") << QString() << QStringList{"Old"};
    QTest::newRow("blanks only") << u" \t\u00A0\u2003\n"_s << QStringList{"Old"};
}

void TestTasksProvider::addTrimsAndIgnoresBlankText() {
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    TestPlatform platform;
    TasksNotifier& store = loadedTasks(platform, {"Old"});
    // Holding the old list keeps its records alive, so the record at index 1 can later be compared
    // with the original one.
    const TaskListPtr before = store.state();
    QSignalSpy changes(&store, &Notifier::stateChanged);

    waitBounded(store.add(typed));

    QCOMPARE(texts(*store.state()), expected);
    // Two expected texts mean that the typed one was accepted beside "Old". Blank input must leave
    // no trace at all: no signal and no write.
    const bool added = expected.size() == 2;
    QCOMPARE(changes.size(), added ? 1 : 0);
    QCOMPARE(platform.preferences.writes.size(), added ? 1 : 0);
    if (added) {
        QCOMPARE(storedTaskTexts(platform), expected);
        // The old record itself moves down, shared with the previous list.
        QCOMPARE(store.state()->at(1), before->at(0));
    }
}

void TestTasksProvider::addTakesIdAndCreationTimeFromTheClock() {
    TestPlatform platform;
    // Every read of the clock moves it by one microsecond.
    qint64 now = 1'780'653'600'000'000;
    // The lambda refers to the local counter, which is declared after the platform, so the clock
    // must not be read once this function has ended.
    platform.scope.setClock([&now] { return now++; });
    TasksNotifier& store = platform.scope.read(tasksProvider);

    // Neither call is awaited: the list in memory must already be complete when add() returns, and
    // the writes may come later.
    store.add(u"First"_s);
    store.add(u"Second"_s);

    const TaskList& tasks = *store.state();
    QCOMPARE(texts(tasks), (QStringList{"Second", "First"}));
    // One add reads the clock twice, first for the id and then for the creation time. "First" gets
    // …000 and …001, so "Second" starts at …002. A further read, or the two in another order,
    // would shift these numbers.
    QCOMPARE(tasks[1]->id, u"1780653600000000"_s);
    QCOMPARE(tasks[1]->createdAt, (DateTime{1'780'653'600'000'001, false}));
    QCOMPARE(tasks[0]->id, u"1780653600000002"_s);
    // Runs the event loop until both writes have arrived, before the platform goes out of scope.
    QTRY_COMPARE(platform.preferences.writes.size(), 2);
}

void TestTasksProvider::reorder_data() {
    QTest::addColumn<int>("oldIndex");
    QTest::addColumn<int>("newIndex");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("writes");
    const QStringList unchanged{"A", "B", "C", "D"};
    // The new index counts in the list after the moved task has been taken out. Moving 0 to 2 in
    // A, B, C, D leaves B, C, D and puts A back at index 2, which gives B, C, A, D.
    QTest::newRow("first to third") << 0 << 2 << QStringList{"B", "C", "A", "D"} << true;
    QTest::newRow("last to first") << 3 << 0 << QStringList{"D", "A", "B", "C"} << true;
    QTest::newRow("first to last") << 0 << 3 << QStringList{"B", "C", "D", "A"} << true;
    QTest::newRow("in place still writes") << 1 << 1 << unchanged << true;
    QTest::newRow("old index negative") << -1 << 0 << unchanged << false;
    QTest::newRow("old index past the end") << 4 << 0 << unchanged << false;
    // Without the moved task three are left, so 0 to 3 are valid places and 4 is refused, though
    // the full list holds four.
    QTest::newRow("new index past the shortened list") << 0 << 4 << unchanged << false;
    QTest::newRow("new index negative") << 2 << -1 << unchanged << false;
}

void TestTasksProvider::reorder() {
    QFETCH(int, oldIndex);
    QFETCH(int, newIndex);
    QFETCH(QStringList, expected);
    QFETCH(bool, writes);
    TestPlatform platform;
    TasksNotifier& store = loadedTasks(platform, {"A", "B", "C", "D"});

    waitBounded(store.reorder(oldIndex, newIndex));

    QCOMPARE(texts(*store.state()), expected);
    // A refused index writes nothing, while a move to the same place still counts as an operation
    // and writes once.
    QCOMPARE(platform.preferences.writes.size(), writes ? 1 : 0);
    if (writes)
        QCOMPARE(storedTaskTexts(platform), expected);
}

void TestTasksProvider::deleteWritesEvenWhenNothingMatched_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("present") << u"2"_s << QStringList{"A", "C"};
    QTest::newRow("missing") << u"9"_s << QStringList{"A", "B", "C"};
}

void TestTasksProvider::deleteWritesEvenWhenNothingMatched() {
    QFETCH(QString, id);
    QFETCH(QStringList, expected);
    TestPlatform platform;
    TasksNotifier& store = loadedTasks(platform, {"A", "B", "C"});
    // Keeps the old list alive, so a new list cannot be given the same address and pass for the
    // old one below.
    const TaskListPtr before = store.state();

    waitBounded(store.remove(id));

    // Compares the pointers, not the contents: even an id that matches nothing replaces the list
    // with an equal one.
    QVERIFY(store.state() != before);
    QCOMPARE(texts(*store.state()), expected);
    QCOMPARE(platform.preferences.writes.size(), 1);
    QCOMPARE(storedTaskTexts(platform), expected);
}

// Starting from A, B, the list becomes C, A, B after the add, B, C, A after the reorder, B, A
// after the remove and D, B, A at the end. The history receives C while it still stands at index
// 1.
void TestTasksProvider::quickChangesEndWithTheLastListStored() {
    TestPlatform platform;
    TasksNotifier& store = loadedTasks(platform, {"A", "B"});
    HistoryNotifier& history = platform.scope.read(historyProvider);

    // All in one turn, as views call them, none waited for.
    store.add(u"C"_s);
    store.reorder(2, 0);
    // Completing puts the task in the history and leaves the task list alone, which is why the
    // remove follows as a call of its own.
    history.complete(store.state()->at(1));
    store.remove(store.state()->at(1)->id);
    store.add(u"D"_s);

    QCOMPARE(texts(*store.state()), (QStringList{"D", "B", "A"}));
    // Four writes of the task list and one of the history. None are merged, and a task list
    // written out of order would show below as a stored text that differs from memory.
    QTRY_COMPARE(platform.preferences.writes.size(), 5);
    QCOMPARE(platform.preferences.values.value(u"vantel-tasks"_s), Task::listToJson(*store.state()));
    QCOMPARE(platform.preferences.values.value(u"vantel-history"_s), HistoryItem::listToJson(*history.state()));
    QCOMPARE(texts(*history.state()), QStringList{"C"});
}

void TestTasksProvider::load_data() {
    // The optional separates a key that is absent from one that holds an empty text. Both leave
    // the initial state untouched, without a signal.
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("changes");
    QTest::newRow("nothing stored") << std::optional<QString>() << QStringList() << false;
    QTest::newRow("empty text") << std::optional<QString>(u""_s) << QStringList() << false;
    // The result is as empty as before, but a list was read, so the state is replaced and the
    // signal is sent.
    QTest::newRow("empty list") << std::optional<QString>(u"[]"_s) << QStringList() << true;
    QTest::newRow("two tasks, in order") << std::optional<QString>(storedTasks({"B", "A"})) << QStringList{"B", "A"}
                                         << true;
    QTest::newRow("not JSON") << std::optional<QString>(u"tasks: milk"_s) << QStringList() << true;
    QTest::newRow("an object") << std::optional<QString>(u"{}"_s) << QStringList() << true;
    // A number is not converted to a text id: the entry does not reach the list.
    QTest::newRow("id as a number")
        << std::optional<QString>(uR"([{"id":1,"text":"A","createdAt":"2026-06-01T09:00:00.000"}])"_s)
        << QStringList() << true;
    // Two million opening brackets are both long and deeply nested. Reading them has to end as an
    // ordinary failure with an empty list, without using up the stack.
    QTest::newRow("huge garbage") << std::optional<QString>(QString(2'000'000, u'[')) << QStringList() << true;
}

void TestTasksProvider::load() {
    QFETCH(std::optional<QString>, stored);
    QFETCH(QStringList, expected);
    QFETCH(bool, changes);
    TestPlatform platform;
    if (stored)
        platform.preferences.values.insert(u"vantel-tasks"_s, *stored);
    TasksNotifier& store = platform.scope.read(tasksProvider);
    // Attached before load(), so that the one change it may cause is counted.
    QSignalSpy spy(&store, &Notifier::stateChanged);
    QTest::failOnWarning(QRegularExpression(u".*"_s));

    waitBounded(store.load());

    QCOMPARE(texts(*store.state()), expected);
    QCOMPARE(spy.size(), changes ? 1 : 0);
    QCOMPARE(store.tasks()->rowCount(), expected.size());
    // Loading writes nothing and warns of nothing, whatever it found.
    QCOMPARE(platform.preferences.methods(), QStringList{"getString"});
    // Even text that could not be read stays under its key after a load. It is replaced only by a
    // later change.
    if (stored)
        QCOMPARE(platform.preferences.values.value(u"vantel-tasks"_s), *stored);
}

void TestTasksProvider::unreadableTextIsCopiedOnceBeforeItIsOverwritten_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("tasks") << u"vantel-tasks"_s;
    QTest::newRow("history") << u"vantel-history"_s;
}

void TestTasksProvider::unreadableTextIsCopiedOnceBeforeItIsOverwritten() {
    QFETCH(QString, key);
    // The first entry is whole and the second is cut off in the middle, as in a text that was only
    // partly written. The text as a whole is not valid JSON.
    const QString damaged = uR"([{"id":"1","text":"Pay rent","createdAt":"2026-06-01T09:00:00.000"},{"id":)"_s;
    TestPlatform platform;
    platform.preferences.values.insert(key, damaged);
    TasksNotifier& tasks = platform.scope.read(tasksProvider);
    HistoryNotifier& history = platform.scope.read(historyProvider);
    waitBounded(tasks.load());
    waitBounded(history.load());
    const bool isTasks = key == u"vantel-tasks"_s;
    // One call for both rows. The two branches return the same task type, which the lambda's
    // deduced return type requires.
    const auto change = [&] {
        if (isTasks)
            return tasks.add(u"New"_s);
        return history.complete(task(u"7"_s, u"New"_s));
    };

    // The first write over the damaged text is preceded by its copy.
    waitBounded(change());
    const QString copyKey = key + u".unreadable"_s;
    // The fake records a write as "key=value". The copy has to come first: if the list went first,
    // the damaged text would be gone should the second write not happen.
    QCOMPARE(platform.preferences.writes.size(), 2);
    QCOMPARE(platform.preferences.writes[0], copyKey + u"="_s + damaged);
    QVERIFY(platform.preferences.writes[1].startsWith(key + u"=["_s));

    // Once only: later changes write the list alone.
    waitBounded(change());
    QCOMPARE(platform.preferences.writes.size(), 3);
    QVERIFY(platform.preferences.writes[2].startsWith(key + u"=["_s));
    // The second change must not replace the copy, which still holds the text as it was found.
    QCOMPARE(platform.preferences.values.value(copyKey), damaged);
}

void TestTasksProvider::aFailedWriteFailsTheOperationOnly() {
    TestPlatform platform;
    platform.preferences.values.insert(u"vantel-tasks"_s, u"not a list"_s);
    TasksNotifier& store = platform.scope.read(tasksProvider);
    waitBounded(store.load());
    // Set after the load, so that the store has already met the unreadable text when its writes
    // begin to fail.
    platform.preferences.failWrites = true;

    // Awaited: the write's error is the operation's; the change stays in memory.
    QVERIFY_THROWS_EXCEPTION(MethodError, waitBounded(store.add(u"A"_s)));
    QCOMPARE(texts(*store.state()), QStringList{"A"});

    // Not awaited, as from a view: one warning, nothing else.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    // Uses up one matching warning and fails the test if none comes. A second one would meet
    // failOnWarning above.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^\\[TasksNotifier\\.add\\] uncaught error: "_s));
    // Calls are recorded even when they are refused, so the attempts can be counted although
    // nothing was stored.
    const qsizetype callsBefore = platform.preferences.calls.size();
    store.addTask(u"B"_s);
    // Both refused: the copy of the unreadable text, then the list.
    QTRY_COMPARE(platform.preferences.calls.size(), callsBefore + 2);

    // The damaged text was never copied, so the next write that can copy it does.
    platform.preferences.failWrites = false;
    // A remove that matches nothing still writes, so it stores the whole list without changing it.
    // A and B, whose own writes were refused, reach the preferences here.
    waitBounded(store.remove(u"nothing"_s));
    QCOMPARE(platform.preferences.values.value(u"vantel-tasks.unreadable"_s), u"not a list"_s);
    QCOMPARE(storedTaskTexts(platform), (QStringList{"B", "A"}));
}

void TestTasksProvider::completePutsTheTaskOnTopOfTheHistory() {
    TestPlatform platform;
    HistoryNotifier& history = platform.scope.read(historyProvider);
    waitBounded(history.complete(task(u"1"_s, u"A"_s)));
    waitBounded(history.complete(task(u"2"_s, u"B"_s)));
    const TaskPtr done = task(u"3"_s, u"T"_s);
    // Moves the clock by a little over five seconds, with an uneven microsecond part, so that
    // rounding or an earlier time would show in completedAt.
    platform.nowMicros += 5'000'123;

    waitBounded(history.complete(done));

    const HistoryItemList& items = *history.state();
    QCOMPARE(texts(items), (QStringList{"T", "B", "A"}));
    // The id and creation time are carried over from the task. Only the completion time comes from
    // the clock.
    QCOMPARE(items[0]->id, done->id);
    QCOMPARE(items[0]->createdAt, done->createdAt);
    QCOMPARE(items[0]->completedAt, (DateTime{platform.nowMicros, false}));
    QCOMPARE(platform.preferences.values.value(u"vantel-history"_s), HistoryItem::listToJson(items));
}

void TestTasksProvider::aHundredCompletionsAreKept() {
    TestPlatform platform;
    HistoryNotifier& history = platform.scope.read(historyProvider);
    for (int i = 0; i < 100; ++i) {
        history.complete(task(QString::number(i), u"Task %1"_s.arg(i)));
        // Gives each completion a time of its own, one microsecond after the one before.
        platform.nowMicros += 1;
    }
    QTRY_COMPARE(platform.preferences.writes.size(), 100);

    const HistoryItemList stored = HistoryItem::listFromJson(platform.preferences.values.value(u"vantel-history"_s));
    // Nothing is cut off at a hundred. The latest completion, "Task 99", comes first and the
    // earliest comes last.
    QCOMPARE(stored.size(), 100);
    QCOMPARE(stored.first()->text, u"Task 99"_s);
    QCOMPARE(stored.last()->text, u"Task 0"_s);
    QCOMPARE(history.items()->rowCount(), 100);
}

void TestTasksProvider::historyDeleteAndClearAllAlwaysWrite() {
    TestPlatform platform;
    HistoryNotifier& history = platform.scope.read(historyProvider);

    // The history is empty and was not loaded, yet clearing it still writes an empty list.
    waitBounded(history.clearAll());
    QCOMPARE(platform.preferences.writes, QStringList{"vantel-history=[]"});

    waitBounded(history.complete(task(u"1"_s, u"A"_s)));
    const HistoryListPtr before = history.state();
    waitBounded(history.remove(u"9"_s));
    QVERIFY(history.state() != before);
    QCOMPARE(texts(*history.state()), QStringList{"A"});
    // One write each for the clearing, the completion and the delete that matched nothing.
    QCOMPARE(platform.preferences.writes.size(), 3);

    waitBounded(history.remove(u"1"_s));
    // Deleting the last item stores an empty list; the key is not removed.
    QCOMPARE(platform.preferences.writes.last(), u"vantel-history=[]"_s);
}

void TestTasksProvider::historyDatesInAmericanEnglish_data() {
    QTest::addColumn<QString>("completedAt");
    QTest::addColumn<QString>("expected");
    QTest::newRow("5 June") << u"2026-06-05T12:00:00.000"_s << u"Jun 5"_s;
    QTest::newRow("14 December, another year") << u"2031-12-14T08:30:00.000"_s << u"Dec 14"_s;
    // In Berlin this is half past midnight on January 1, while in UTC it is still 23:30 on
    // December 31. The local day must win.
    QTest::newRow("local day, not the UTC day") << u"2026-01-01T00:30:00.000"_s << u"Jan 1"_s;
    // The opposite case: in Berlin this moment is already 01:30 on April 1, but a value given in
    // UTC is shown with its UTC day.
    QTest::newRow("UTC value keeps its own day") << u"2026-03-31T23:30:00.000Z"_s << u"Mar 31"_s;
}

void TestTasksProvider::historyDatesInAmericanEnglish() {
    QFETCH(QString, completedAt);
    QFETCH(QString, expected);
    // The tests run in Berlin with the C locale; neither may leak into the date.
    QCOMPARE(HistoryListModel::dateText(DateTime::parse(completedAt)), expected);
}

void TestTasksProvider::operationsTellTheModelExactlyTheirChange_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("rows");
    // Tasks A, B, C, D (ids 1 to 4), all completed once too: the history is D, C, B, A.
    // A move names its destination as Qt counts it, in the rows before the move.
    QTest::newRow("add") << u"tasks add E"_s << QStringList{"insert 0-0"} << u"EABCD"_s;
    QTest::newRow("delete") << u"tasks delete 2"_s << QStringList{"remove 1-1"} << u"ACD"_s;
    QTest::newRow("delete the last") << u"tasks delete 4"_s << QStringList{"remove 3-3"} << u"ABC"_s;
    QTest::newRow("delete nothing") << u"tasks delete 9"_s << QStringList() << u"ABCD"_s;
    // The store is told index 2, counted without A; the model announces 3, the row of D before the
    // move, because A lands in front of D. Upward moves, as from 3 to 0, have the same number in
    // both counts.
    QTest::newRow("first to third") << u"tasks reorder 0 2"_s << QStringList{"move 0 to 3"} << u"BCAD"_s;
    QTest::newRow("first to last") << u"tasks reorder 0 3"_s << QStringList{"move 0 to 4"} << u"BCDA"_s;
    QTest::newRow("last to first") << u"tasks reorder 3 0"_s << QStringList{"move 3 to 0"} << u"DABC"_s;
    // The store still writes in this case, but the model stays silent because no row moved.
    QTest::newRow("in place") << u"tasks reorder 1 1"_s << QStringList() << u"ABCD"_s;
    QTest::newRow("outside") << u"tasks reorder 0 4"_s << QStringList() << u"ABCD"_s;
    QTest::newRow("load") << u"tasks load"_s << QStringList{"reset"} << u"ABCD"_s;
    QTest::newRow("complete") << u"history complete"_s << QStringList{"insert 0-0"} << u"EDCBA"_s;
    QTest::newRow("history delete") << u"history delete 3"_s << QStringList{"remove 1-1"} << u"DBA"_s;
    QTest::newRow("history delete nothing") << u"history delete 9"_s << QStringList() << u"DCBA"_s;
    QTest::newRow("clear all") << u"history clearAll"_s << QStringList{"remove 0-3"} << u""_s;
}

void TestTasksProvider::operationsTellTheModelExactlyTheirChange() {
    QFETCH(QString, operation);
    QFETCH(QStringList, changes);
    QFETCH(QString, rows);
    TestPlatform platform;
    TasksNotifier& tasks = loadedTasks(platform, {"A", "B", "C", "D"});
    HistoryNotifier& history = platform.scope.read(historyProvider);
    // Completing in list order puts D on top, so the history shows the tasks in reverse and task 3
    // stands at row 1.
    for (const TaskPtr& task : *tasks.state())
        waitBounded(history.complete(task));
    const QStringList words = operation.split(u' ');
    QAbstractItemModel* model = words[0] == u"tasks"_s ? static_cast<QAbstractItemModel*>(tasks.tasks()) : history.items();
    // Listens to the model for the whole test and reports inconsistent signals or row counts as
    // failures.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, u"A"_s);
    QCOMPARE(found.size(), 1);
    // Qt updates a persistent index only through properly announced changes, so it ends at the row
    // of A if the model told the truth. After clearAll it is invalid and its row is -1, which is
    // also what indexOf returns for the empty text.
    const QPersistentModelIndex rowOfA = found.first();
    QStringList told;
    // Connected after the setup, so the loading and the four completions are not in the record.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex&, int first, int last) { told.append(u"insert %1-%2"_s.arg(first).arg(last)); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [&](const QModelIndex&, int first, int last) { told.append(u"remove %1-%2"_s.arg(first).arg(last)); });
    connect(model, &QAbstractItemModel::rowsMoved, this, [&](const QModelIndex&, int first, int, const QModelIndex&, int to) {
        told.append(u"move %1 to %2"_s.arg(first).arg(to));
    });
    connect(model, &QAbstractItemModel::modelReset, this, [&] { told.append(u"reset"_s); });

    const QString verb = words[1];
    // The order of these tests matters: "delete" for tasks is caught first, so the later plain
    // "delete" can only mean the history. Whatever is left is clearAll.
    if (operation == u"tasks load"_s)
        waitBounded(tasks.load());
    else if (verb == u"add"_s)
        waitBounded(tasks.add(words[2]));
    else if (words[0] == u"tasks"_s && verb == u"delete"_s)
        waitBounded(tasks.remove(words[2]));
    else if (verb == u"reorder"_s)
        waitBounded(tasks.reorder(words[2].toInt(), words[3].toInt()));
    else if (verb == u"complete"_s)
        waitBounded(history.complete(task(u"9"_s, u"E"_s)));
    else if (verb == u"delete"_s)
        waitBounded(history.remove(words[2]));
    else
        waitBounded(history.clearAll());

    // Compares the full record, so an additional signal fails as surely as a missing one.
    QCOMPARE(told, changes);
    // Each text is a single letter, so a letter's position in this string is also its row.
    QString shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown += model->index(row, 0).data().toString();
    QCOMPARE(shown, rows);
    // A row that stays keeps its identity wherever it went: delegates keep their state.
    if (!changes.contains(u"reset"_s))
        QCOMPARE(rowOfA.row(), int(rows.indexOf(u'A')));
}

// Supplies a main() with an event loop but no GUI. The class with Q_OBJECT is defined in this
// source file, so its generated moc code has to be included at the end.
QTEST_GUILESS_MAIN(TestTasksProvider)
#include "tst_tasks_provider.moc"
