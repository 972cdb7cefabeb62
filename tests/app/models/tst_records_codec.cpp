/*
 * Checks how lists of tasks, history items and quotes are written to JSON and read back, from
 * UTF-16 text and from UTF-8 bytes. Tables feed the same content to both readers, and the results
 * are flattened to strings for comparison. Written text is held against literals and against
 * nlohmann's dump of the same records. Tasks and history items need their members with the right
 * types, quotes take missing or null ones as empty, and one bad record makes the whole list throw
 * FormatError. The local dates need the Berlin zone that initTestCase sets.
 */
#include "format_error.h"
#include "history_item.h"
#include "quote.h"
#include "task.h"

#include <nlohmann/json.hpp>

#include <QTest>
#include <QThread>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>

// Makes TaskList known to the meta-type system, which the test table columns need. It has to stand
// at global scope, before the first addColumn or QFETCH with this type.
Q_DECLARE_METATYPE(TaskList)

namespace {

// 2024-07-01T10:00:00Z; Berlin shows 12:00 (summer time).
constexpr qint64 SummerNoon = 1'719'828'000'000'000;

// Between them these three cover the forms a date is written in: six fraction digits, three
// digits, and three with Z. They hold counts, not texts, so they may be built before initTestCase
// sets the zone.
const DateTime LocalWithMicros{SummerNoon + 123'456, false}; // "2024-07-01T12:00:00.123456"
const DateTime LocalWholeMillis{SummerNoon + 123'000, false}; // "2024-07-01T12:00:00.123"
const DateTime Utc{SummerNoon, true};                          // "2024-07-01T10:00:00.000Z"

TaskPtr task(const QString& id, const QString& text, DateTime createdAt)
{
    return std::make_shared<Task>(Task{id, text, createdAt});
}

QString dateText(const DateTime& value)
{
    // The letter keeps a local and a UTC date apart even when they name the same instant.
    // SummerNoon in UTC gives 1719828000000000Z.
    return QString::number(value.micros) + (value.utc ? u'Z' : u'L');
}

// Flattened so QCOMPARE points at the first differing field.
QStringList fieldsOf(const TaskList& tasks)
{
    // Comparing the lists directly would compare shared pointers, not contents. A task takes three
    // entries here, so a difference at index 5 is the createdAt of the second task. Null entries
    // are not allowed, as each pointer is followed.
    QStringList out;
    for (const TaskPtr& t : tasks)
        out << t->id << t->text << dateText(t->createdAt);
    return out;
}

QStringList fieldsOf(const HistoryItemList& items)
{
    // Four entries per item, both dates included, so swapped dates show up as a difference.
    QStringList out;
    for (const HistoryItemPtr& h : items)
        out << h->id << h->text << dateText(h->createdAt) << dateText(h->completedAt);
    return out;
}

QStringList fieldsOf(const QuoteList& quotes)
{
    QStringList out;
    for (const QuotePtr& q : quotes)
        out << q->text << q->author;
    return out;
}

// A stored list whose one task carries the given JSON text as its "text".
QString storedWithText(const QString& textJson)
{
    // The text goes in as it stands, without escaping, so callers can plant broken escapes or raw
    // control characters. The id and date must stay equal to those of the task that escapesText
    // builds.
    return R"([{"id":"t","text":")" + textJson + R"(","createdAt":"2024-07-01T10:00:00.000Z"}])";
}

QString deepArrays(int depth)
{
    return QString(depth, u'[') + QString(depth, u']');
}

// What nlohmann writes for the same records: the reference for our writer.
template <typename List>
QString referenceDump(const List& list)
{
    // ordered_json keeps members in the order they were added; plain json would sort them by key
    // and put createdAt before id.
    auto array = nlohmann::ordered_json::array();
    for (const auto& record : list)
        array.push_back(record->toJson());
    // dump() without arguments writes no spaces and leaves non-ASCII characters unescaped, the
    // same form the lists are stored in. The loop follows each pointer, so lists with null entries
    // cannot be passed.
    return QString::fromStdString(array.dump());
}

} // namespace

// The tests keep no members, so a row can be added or moved without touching other tests; only the
// time zone is shared.
class TestRecordsCodec : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void writesTasks_data();
    void writesTasks();
    void escapesText_data();
    void escapesText();
    void readsTasks_data();
    void readsTasks();
    void rejectsTasks_data();
    void rejectsTasks();
    void rejectsInvalidUtf8_data();
    void rejectsInvalidUtf8();
    void deepNestingNeedsNoStack();
    void roundTripsLargeVariedList();

    void historyReadsAndWritesBack();
    void rejectsHistory_data();
    void rejectsHistory();

    void readsQuotes_data();
    void readsQuotes();
    void rejectsQuotes_data();
    void rejectsQuotes();
    void writesQuotes();

    void singleRecordsToJson();
    void taskFromJson_data();
    void taskFromJson();
};

void TestRecordsCodec::initTestCase()
{
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
}

void TestRecordsCodec::writesTasks_data()
{
    QTest::addColumn<TaskList>("tasks");
    QTest::addColumn<QString>("stored");

    QTest::newRow("empty list") << TaskList{} << "[]";
    QTest::newRow("local date with microseconds")
        << TaskList{task("a1", "Buy milk", LocalWithMicros)}
        << R"([{"id":"a1","text":"Buy milk","createdAt":"2024-07-01T12:00:00.123456"}])";
    QTest::newRow("three fraction digits when sub-millisecond part is zero")
        << TaskList{task("a1", "Buy milk", LocalWholeMillis)}
        << R"([{"id":"a1","text":"Buy milk","createdAt":"2024-07-01T12:00:00.123"}])";
    QTest::newRow("UTC date") << TaskList{task("a1", "Buy milk", Utc)}
                              << R"([{"id":"a1","text":"Buy milk","createdAt":"2024-07-01T10:00:00.000Z"}])";
    QTest::newRow("several, in order")
        << TaskList{task("b", "second", Utc), task("a", "first", LocalWholeMillis), task("", "", Utc)}
        << R"([{"id":"b","text":"second","createdAt":"2024-07-01T10:00:00.000Z"},)"
           R"({"id":"a","text":"first","createdAt":"2024-07-01T12:00:00.123"},)"
           R"({"id":"","text":"","createdAt":"2024-07-01T10:00:00.000Z"}])";
    // Covers both halves: a low one with no high one before it, and a high one at the end, where
    // there is no next unit to look at. Each becomes one '?'.
    QTest::newRow("unpaired surrogate written as '?', as toUtf8() does")
        << TaskList{task("a", QString("x") + QChar(0xDE00) + "y" + QChar(0xD83C), Utc)}
        << R"([{"id":"a","text":"x?y?","createdAt":"2024-07-01T10:00:00.000Z"}])";
    // Nulls at both ends show that commas must follow the records written and not the list index,
    // or the output would start or end with a stray comma.
    QTest::newRow("null entries skipped")
        << TaskList{nullptr, task("a", "x", Utc), nullptr}
        << R"([{"id":"a","text":"x","createdAt":"2024-07-01T10:00:00.000Z"}])";
}

void TestRecordsCodec::writesTasks()
{
    QFETCH(TaskList, tasks);
    QFETCH(QString, stored);

    QCOMPARE(Task::listToJson(tasks), stored);
}

void TestRecordsCodec::escapesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped"); // as it must appear between the quotes

    QTest::newRow("quotation mark") << R"(say "hi")" << R"(say \"hi\")";
    QTest::newRow("backslash") << R"(C:\dir\)" << R"(C:\\dir\\)";
    QTest::newRow("solidus stays") << "a/b" << "a/b";
    QTest::newRow("line break") << "one\ntwo" << R"(one\ntwo)";
    QTest::newRow("short escapes") << "\b\t\f\r" << R"(\b\t\f\r)";
    QTest::newRow("other controls, lowercase hex")
        << QStringLiteral("\u0001x\u001Fy") + QChar(0) << R"(\u0001x\u001fy\u0000)";
    QTest::newRow("DEL stays") << QStringLiteral("\u007F") << QStringLiteral("\u007F");
    QTest::newRow("non-ASCII stays") << QString::fromUtf8("Grüße, 日本") << QString::fromUtf8("Grüße, 日本");
    QTest::newRow("emoji stays") << QString::fromUtf8("🍅 done") << QString::fromUtf8("🍅 done");
    QTest::newRow("escape between plain runs")
        << QString::fromUtf8("a long plain run before \"quotes\" and a long plain run after é")
        << QString::fromUtf8(R"(a long plain run before \"quotes\" and a long plain run after é)");
    // Escapes grow the text beyond the writer's size estimate just before a
    // run it copies in one go.
    QTest::newRow("many escapes, then a long plain run")
        << QString(100, QChar(1)) + QString(1000, u'a') << QString(R"(\u0001)").repeated(100) + QString(1000, u'a');
}

void TestRecordsCodec::escapesText()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);

    const TaskList tasks{task("t", text, Utc)};
    const QString stored = Task::listToJson(tasks);
    // In the last row 100 control characters grow to 600 before 1000 plain ones follow, so the
    // writer must have made room again by the time it copies that run.
    QCOMPARE(stored, storedWithText(escaped));
    // The reference shows that another JSON library agrees on the escapes; the step after it shows
    // that nothing is lost on reading.
    QCOMPARE(stored, referenceDump(tasks));
    QCOMPARE(fieldsOf(Task::listFromJson(stored)), fieldsOf(tasks));
}

void TestRecordsCodec::readsTasks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<TaskList>("expected");

    const TaskPtr plain = task("a", "b", Utc);
    const QString plainMembers = R"("id":"a","text":"b","createdAt":"2024-07-01T10:00:00.000Z")";

    QTest::newRow("empty list") << "[]" << TaskList{};
    QTest::newRow("whitespace everywhere")
        << " \n[ {\t\"id\" : \"a\" ,\r\n \"text\":\"b\", \"createdAt\" : \"2024-07-01T10:00:00.000Z\" } ]\n"
        << TaskList{plain};
    // toUtf8() turns the mark into the bytes EF BB BF, so both readers have to skip it in their
    // own form.
    QTest::newRow("byte order mark") << QChar(0xFEFF) + QString("[]") << TaskList{};
    QTest::newRow("extra keys ignored")
        << R"([{"done":true,"id":"a","tags":["x",{"y":null,"z":-1.5e+3}],"text":"b",)"
           R"("createdAt":"2024-07-01T10:00:00.000Z","n":0}])"
        << TaskList{plain};
    // The first id is a number, which would be refused if it stood alone. The type may count only
    // for the last value of a key, so refusing at first sight would break this row.
    QTest::newRow("repeated key, last wins")
        << R"([{"id":7,"text":"b","createdAt":"2024-07-01T10:00:00.000Z","id":"a"}])" << TaskList{plain};
    QTest::newRow("empty strings and duplicate ids as they stand")
        << R"([{"id":"","text":"","createdAt":"2024-07-01T10:00:00.000Z"},)"
           R"({"id":"","text":"","createdAt":"2024-07-01T10:00:00.000Z"}])"
        << TaskList{task("", "", Utc), task("", "", Utc)};
    QTest::newRow("local dates, six and three digits")
        << R"([{"id":"a","text":"b","createdAt":"2024-07-01T12:00:00.123456"},)"
           R"({"id":"c","text":"d","createdAt":"2024-07-01T12:00:00.123"}])"
        << TaskList{task("a", "b", LocalWithMicros), task("c", "d", LocalWholeMillis)};
    QTest::newRow("offset date read as UTC")
        << R"([{"id":"a","text":"b","createdAt":"2024-07-01T12:00:00+02:00"}])" << TaskList{plain};
    QTest::newRow("escapes decoded")
        << R"([{"id":"a","text":"q\"b\\s\/n\nu\u00e9\u00E9e\ud83c\udf45","createdAt":"2024-07-01T10:00:00.000Z"}])"
        << TaskList{task("a", QString::fromUtf8("q\"b\\s/n\nuéée🍅"), Utc)};
    QTest::newRow("escaped key and date")
        << R"([{"\u0069d":"a","text":"b","createdAt":"2024\u002d07-01T10:00:00.000Z"}])" << TaskList{plain};
    // The first and last code points that take two, three and four bytes in UTF-8, where a wrong
    // length or range limit would show.
    QTest::newRow("UTF-8 boundaries")
        << storedWithText(QString::fromUtf8("\u0080\u07FF\u0800\uFFFF") + QString::fromUcs4(U"\U00010000\U0010FFFF"))
        << TaskList{task("t", QString::fromUtf8("\u0080\u07FF\u0800\uFFFF") + QString::fromUcs4(U"\U00010000\U0010FFFF"),
                         Utc)};
    // A recursive skip would take one stack frame for each of the 100'000 levels. The member is
    // dropped, and the task around it still counts.
    QTest::newRow("deep nesting inside an ignored member")
        << "[{" + plainMembers + R"(,"x":)" + deepArrays(100'000) + "}]" << TaskList{plain};
}

void TestRecordsCodec::readsTasks()
{
    QFETCH(QString, stored);
    QFETCH(TaskList, expected);

    QCOMPARE(fieldsOf(Task::listFromJson(stored)), fieldsOf(expected));
    QCOMPARE(fieldsOf(Task::listFromUtf8(stored.toUtf8())), fieldsOf(expected));
}

void TestRecordsCodec::rejectsTasks_data()
{
    QTest::addColumn<QString>("stored");

    const QString good = R"({"id":"a","text":"b","createdAt":"2024-07-01T10:00:00.000Z"})";
    // Appends a member after three valid ones. The task itself is then complete, so a refusal
    // proves that the syntax of ignored members is checked too.
    const auto withMember = [](const QString& member) {
        return R"([{"id":"a","text":"b","createdAt":"2024-07-01T10:00:00.000Z",)" + member + "}]";
    };

    QTest::newRow("empty text") << "";
    QTest::newRow("not JSON") << "tasks";
    QTest::newRow("object at top level") << good;
    QTest::newRow("string at top level") << R"("[]")";
    QTest::newRow("number at top level") << "42";
    QTest::newRow("null at top level") << "null";
    QTest::newRow("element is an array") << "[[]]";
    QTest::newRow("element is a string") << R"(["a"])";
    QTest::newRow("element is null") << "[null]";
    QTest::newRow("id missing") << R"([{"text":"b","createdAt":"2024-07-01T10:00:00.000Z"}])";
    QTest::newRow("text missing") << R"([{"id":"a","createdAt":"2024-07-01T10:00:00.000Z"}])";
    QTest::newRow("createdAt missing") << R"([{"id":"a","text":"b"}])";
    QTest::newRow("id is a number") << R"([{"id":7,"text":"b","createdAt":"2024-07-01T10:00:00.000Z"}])";
    QTest::newRow("text is null") << R"([{"id":"a","text":null,"createdAt":"2024-07-01T10:00:00.000Z"}])";
    QTest::newRow("text is a boolean") << R"([{"id":"a","text":true,"createdAt":"2024-07-01T10:00:00.000Z"}])";
    QTest::newRow("createdAt is an array") << R"([{"id":"a","text":"b","createdAt":["2024-07-01T10:00:00Z"]}])";
    QTest::newRow("createdAt is an object") << R"([{"id":"a","text":"b","createdAt":{}}])";
    QTest::newRow("createdAt is a number") << R"([{"id":"a","text":"b","createdAt":1719828000}])";
    QTest::newRow("createdAt not a date") << R"([{"id":"a","text":"b","createdAt":"2024-13-01T10:00:00"}])";
    // The result is all or nothing: two good tasks before the bad one do not come back as a
    // shorter list.
    QTest::newRow("one bad element after good ones")
        << "[" + good + "," + good + R"(,{"id":"a","text":"b","createdAt":""}])";
    QTest::newRow("trailing comma in array") << "[" + good + ",]";
    QTest::newRow("trailing comma in object") << withMember(R"("x":1,)");
    QTest::newRow("missing comma") << "[" + good + good + "]";
    QTest::newRow("unterminated array") << "[" + good;
    QTest::newRow("unterminated string") << R"([{"id":"a)";
    QTest::newRow("text after the list") << "[]x";
    QTest::newRow("second list") << "[] []";
    QTest::newRow("single quotes") << "[{'id':'a','text':'b','createdAt':'2024-07-01T10:00:00Z'}]";
    QTest::newRow("comment") << "[/* none */]";
    QTest::newRow("raw line break in a string") << storedWithText("a\nb");
    QTest::newRow("raw control character in a string") << storedWithText(QStringLiteral("a\u0001b"));
    QTest::newRow("unknown escape") << storedWithText(R"(a\x41)");
    QTest::newRow("short \\u escape") << storedWithText(R"(\u00e)");
    QTest::newRow("lone high surrogate escape") << storedWithText(R"(\ud83c)");
    QTest::newRow("high surrogate escape, then a letter") << storedWithText(R"(\ud83cx)");
    QTest::newRow("lone low surrogate escape") << storedWithText(R"(\udf45)");
    QTest::newRow("unpaired surrogate in the text") << storedWithText(QString(QChar(0xD83C)) + "x");
    QTest::newRow("leading zero in an ignored number") << withMember(R"("n":01)");
    QTest::newRow("bare dot in an ignored number") << withMember(R"("n":1.)");
    QTest::newRow("lone minus in an ignored member") << withMember(R"("n":-)");
    QTest::newRow("plus sign in an ignored number") << withMember(R"("n":+1)");
    QTest::newRow("empty exponent in an ignored number") << withMember(R"("n":1e)");
    QTest::newRow("misspelt literal in an ignored member") << withMember(R"("n":tru)");
    QTest::newRow("mismatched brackets in an ignored member") << withMember(R"("n":[1})");
    QTest::newRow("object without member name in an ignored member") << withMember(R"("n":{1:2})");
    QTest::newRow("deeply nested arrays") << deepArrays(100'000);
    QTest::newRow("deeply nested, never closed") << "[{" R"("x":)" + QString(100'000, u'[');
}

void TestRecordsCodec::rejectsTasks()
{
    QFETCH(QString, stored);

    QVERIFY_THROWS_EXCEPTION(FormatError, Task::listFromJson(stored));
    // toUtf8() turns an unpaired surrogate into '?', which is fine JSON.
    if (QString::fromUtf8(stored.toUtf8()) == stored)
        QVERIFY_THROWS_EXCEPTION(FormatError, Task::listFromUtf8(stored.toUtf8()));
}

void TestRecordsCodec::rejectsInvalidUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("byte FF") << QByteArray("\xFF");
    QTest::newRow("lone continuation byte") << QByteArray("\x80");
    // C0 AF would decode to 0x2F, a slash that has a one-byte form; E0 80 AF spells the same
    // character in three bytes. Accepting longer spellings would give one character several
    // encodings.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF");
    QTest::newRow("overlong three-byte form") << QByteArray("\xE0\x80\xAF");
    // Decodes to U+D800, a surrogate, which has no place in UTF-8.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80");
    // Decodes to U+110000, one above the highest code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
    // E2 announces three bytes. Inside a string the next byte is the closing quote, which must not
    // be swallowed as the missing third one.
    QTest::newRow("truncated sequence") << QByteArray("\xE2\x82");
    QTest::newRow("truncated at end of text") << QByteArray("\xE2");
}

void TestRecordsCodec::rejectsInvalidUtf8()
{
    QFETCH(QByteArray, bytes);

    const QByteArray inText = R"([{"id":"a","text":"x)" + bytes + R"(","createdAt":"2024-07-01T10:00:00.000Z"}])";
    QVERIFY_THROWS_EXCEPTION(FormatError, Task::listFromUtf8(inText));
    QVERIFY_THROWS_EXCEPTION(FormatError, Task::listFromUtf8("[" + bytes));
}

void TestRecordsCodec::deepNestingNeedsNoStack()
{
    // On a stack a hundred times too small for one frame per level, both an accepted and a
    // refused deeply nested text are read to their end.
    const QString plainMembers = R"("id":"a","text":"b","createdAt":"2024-07-01T10:00:00.000Z")";
    const QByteArray ignored = ("[{" + plainMembers + R"(,"x":)" + deepArrays(1'000'000) + "}]").toUtf8();
    // The text ends a million levels down, so the reader learns only there that the brackets stay
    // open.
    const QByteArray unclosed = QByteArray("[{\"x\":") + QByteArray(1'000'000, '[');
    qsizetype read = -1;
    bool refused = false;
    const std::unique_ptr<QThread> reader(QThread::create([&] {
        read = Task::listFromUtf8(ignored).size();
        try {
            // The exception has to be caught inside the thread function; one that leaves a thread
            // ends the whole program.
            Task::listFromUtf8(unclosed);
        } catch (const FormatError&) {
            refused = true;
        }
    }));
    // Must come before start(), as a running thread keeps its stack size. 256 KiB spread over
    // 1'000'000 levels is about a quarter of a byte per level, so even the smallest frame per
    // level would overflow.
    reader->setStackSize(256 * 1024);
    reader->start();
    // read and refused are written by the thread, so they may be looked at only after it has
    // finished. The limit of 60 seconds turns a hang into a failed test.
    QVERIFY(reader->wait(QDeadlineTimer(60'000)));
    QCOMPARE(read, 1);
    QVERIFY(refused);
}

void TestRecordsCodec::roundTripsLargeVariedList()
{
    // Random text from a pool that exercises every escaping path, at
    // random lengths, so runs and escapes meet at every offset.
    const QString pool = QString::fromUtf8("abcdefghijklmnopqrstuvwxyz ABC 0123456789 \"\\/\n\t\x01\x1f\x7f é日🍅");
    // A fixed seed gives the same list on each run, so a failure can be repeated. The standard
    // fixes the output of this generator but not that of its distributions; reducing with % keeps
    // the values the same across libraries as well.
    std::mt19937_64 random(20240701);
    TaskList tasks;
    for (int i = 0; i < 10'000; ++i) {
        QString text;
        const int length = static_cast<int>(random() % 80);
        for (int c = 0; c < length; ++c) {
            const auto at = static_cast<qsizetype>(random() % pool.size());
            // The pool holds one character made of two units. Picking either half adds both, since
            // a lone surrogate would be written as '?' and fail the comparison. A text of 79 picks
            // can thus reach 158 units.
            text += pool.at(at).isHighSurrogate() ? pool.mid(at, 2) : pool.at(at).isLowSurrogate() ? pool.mid(at - 1, 2) : pool.mid(at, 1);
        }
        // UTC anywhere in range; local between 1901 and 2093 at 10-12h UTC,
        // where Berlin never changed its clocks (a local text in an overlap
        // cannot name its second pass).
        DateTime createdAt;
        if (random() % 2 == 0) {
            createdAt = DateTime{static_cast<qint64>(random()), true};
        } else {
            // Days run from -25'000 to 44'999 around 1970. Adding 36'000 seconds gives 10:00 UTC,
            // and the random part stays below two hours, so the time ends before 12:00.
            const auto day = static_cast<qint64>(random() % 70'000) - 25'000;
            createdAt = DateTime{(day * 86'400 + 36'000) * 1'000'000 + static_cast<qint64>(random() % 7'200'000'000),
                                 false};
        }
        tasks << task(QString::number(i), text, createdAt);
    }

    const QString stored = Task::listToJson(tasks);
    QCOMPARE(stored, referenceDump(tasks));
    QCOMPARE(fieldsOf(Task::listFromJson(stored)), fieldsOf(tasks));
    QCOMPARE(fieldsOf(Task::listFromUtf8(stored.toUtf8())), fieldsOf(tasks));
}

void TestRecordsCodec::historyReadsAndWritesBack()
{
    const QString stored =
        R"([{"id":"h1","text":"Call \"Bob\"","createdAt":"2024-07-01T12:00:00.123456","completedAt":"2024-07-01T10:00:00.000Z"},)"
        R"({"id":"h2","text":"Ünïcödé","createdAt":"2024-07-01T12:00:00.123","completedAt":"2024-07-01T12:00:00.123456"}])";
    // The two items use different dates for creation and completion, so mixing up the fields would
    // fail.
    const HistoryItemList expected{
        std::make_shared<HistoryItem>(HistoryItem{"h1", "Call \"Bob\"", LocalWithMicros, Utc}),
        std::make_shared<HistoryItem>(HistoryItem{"h2", QString::fromUtf8("Ünïcödé"), LocalWholeMillis, LocalWithMicros}),
    };

    const HistoryItemList read = HistoryItem::listFromJson(stored);
    QCOMPARE(fieldsOf(read), fieldsOf(expected));
    QCOMPARE(fieldsOf(HistoryItem::listFromUtf8(stored.toUtf8())), fieldsOf(expected));
    // Works out exactly because the stored dates are already in written form. A date such as
    // 10:00:00Z would come back as 10:00:00.000Z.
    QCOMPARE(HistoryItem::listToJson(read), stored);
    QCOMPARE(HistoryItem::listToJson(read), referenceDump(read));
    QCOMPARE(HistoryItem::listToJson({}), "[]");
}

void TestRecordsCodec::rejectsHistory_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("completedAt missing, whole list refused")
        << R"([{"id":"h1","text":"a","createdAt":"2024-07-01T10:00:00Z","completedAt":"2024-07-01T10:00:00Z"},)"
           R"({"id":"h2","text":"b","createdAt":"2024-07-01T10:00:00Z"}])";
    QTest::newRow("completedAt is a number")
        << R"([{"id":"h1","text":"a","createdAt":"2024-07-01T10:00:00Z","completedAt":0}])";
    QTest::newRow("completedAt not a date")
        << R"([{"id":"h1","text":"a","createdAt":"2024-07-01T10:00:00Z","completedAt":"soon"}])";
    // Guards against reading one kind of stored list as the other: the missing completedAt is an
    // error and gets no default.
    QTest::newRow("a task list, not history") << R"([{"id":"a","text":"b","createdAt":"2024-07-01T10:00:00Z"}])";
}

void TestRecordsCodec::rejectsHistory()
{
    QFETCH(QString, stored);

    QVERIFY_THROWS_EXCEPTION(FormatError, HistoryItem::listFromJson(stored));
    QVERIFY_THROWS_EXCEPTION(FormatError, HistoryItem::listFromUtf8(stored.toUtf8()));
}

// Quotes are read more loosely than tasks: a missing or null member becomes an empty string. Other
// wrong types are still refused, as rejectsQuotes shows.
void TestRecordsCodec::readsQuotes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("expected"); // text, author, text, author, ...

    QTest::newRow("empty list") << "[]" << QStringList{};
    QTest::newRow("both members") << R"([{"text":"Carpe diem.","author":"Horace"}])"
                                  << QStringList{"Carpe diem.", "Horace"};
    QTest::newRow("members in any order") << R"([{"author":"Horace","text":"Carpe diem."}])"
                                          << QStringList{"Carpe diem.", "Horace"};
    QTest::newRow("author missing") << R"([{"text":"Anonymous wisdom"}])" << QStringList{"Anonymous wisdom", ""};
    QTest::newRow("text null") << R"([{"text":null,"author":"Nobody"}])" << QStringList{"", "Nobody"};
    QTest::newRow("empty object") << "[{}]" << QStringList{"", ""};
    QTest::newRow("extra keys ignored") << R"([{"text":"t","author":"a","year":-65,"tags":["x"]}])"
                                        << QStringList{"t", "a"};
    // The second quote must get an empty author, not the one of the quote before it, and the third
    // an empty text. Values kept from the previous object would show here.
    QTest::newRow("several, in order") << R"([{"text":"1","author":"a"},{"text":"2"},{"author":"c"}])"
                                       << QStringList{"1", "a", "2", "", "", "c"};
}

void TestRecordsCodec::readsQuotes()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, expected);

    QCOMPARE(fieldsOf(Quote::listFromJson(stored)), expected);
    QCOMPARE(fieldsOf(Quote::listFromUtf8(stored.toUtf8())), expected);
}

void TestRecordsCodec::rejectsQuotes_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("author is a number, whole list refused")
        << R"([{"text":"fine","author":"fine"},{"text":"t","author":42}])";
    QTest::newRow("text is an array") << R"([{"text":["t"],"author":"a"}])";
    QTest::newRow("text is false") << R"([{"text":false}])";
    QTest::newRow("author is an object") << R"([{"author":{}}])";
    QTest::newRow("element is a string") << R"(["Carpe diem."])";
    QTest::newRow("object at top level") << R"({"text":"t","author":"a"})";
    QTest::newRow("not JSON") << R"([{"text":"t",}])";
}

void TestRecordsCodec::rejectsQuotes()
{
    QFETCH(QString, stored);

    QVERIFY_THROWS_EXCEPTION(FormatError, Quote::listFromJson(stored));
    QVERIFY_THROWS_EXCEPTION(FormatError, Quote::listFromUtf8(stored.toUtf8()));
}

void TestRecordsCodec::writesQuotes()
{
    // An empty quote is written with both members present, so a member missing on reading comes
    // out as an empty string when the list is stored again.
    const QuoteList quotes{
        std::make_shared<Quote>(Quote{"Less is \"more\".", QString::fromUtf8("Mies van der Rohe")}),
        std::make_shared<Quote>(Quote{"", ""}),
        std::make_shared<Quote>(Quote{QString::fromUtf8("Ein Satz\nüber Zeit"), QString::fromUtf8("Anonym ✍")}),
    };
    const QString stored = QString::fromUtf8(R"([{"text":"Less is \"more\".","author":"Mies van der Rohe"},)"
                                             R"({"text":"","author":""},)"
                                             R"({"text":"Ein Satz\nüber Zeit","author":"Anonym ✍"}])");
    QCOMPARE(Quote::listToJson(quotes), stored);
    QCOMPARE(Quote::listToJson(quotes), referenceDump(quotes));
    QCOMPARE(fieldsOf(Quote::listFromJson(stored)), fieldsOf(quotes));
    QCOMPARE(Quote::listToJson({}), "[]");
}

// The lists are compared with dumps built from toJson, so toJson itself is checked here against
// literal texts, member order included.
void TestRecordsCodec::singleRecordsToJson()
{
    const Task t{"a", "b\n", LocalWithMicros};
    const HistoryItem h{"a", "b", LocalWholeMillis, Utc};
    const Quote q{"t", "a"};
    QCOMPARE(QString::fromStdString(t.toJson().dump()),
             R"({"id":"a","text":"b\n","createdAt":"2024-07-01T12:00:00.123456"})");
    QCOMPARE(QString::fromStdString(h.toJson().dump()),
             R"({"id":"a","text":"b","createdAt":"2024-07-01T12:00:00.123","completedAt":"2024-07-01T10:00:00.000Z"})");
    QCOMPARE(QString::fromStdString(q.toJson().dump()), R"({"text":"t","author":"a"})");
}

void TestRecordsCodec::taskFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("valid");

    // Valid rows must describe task a with text b at 10:00 UTC, since taskFromJson compares with
    // that one task; 12:00 at +02:00 is the same instant.
    QTest::newRow("complete") << QByteArray(R"({"id":"a","text":"b","createdAt":"2024-07-01T12:00:00+02:00"})") << true;
    QTest::newRow("extra key") << QByteArray(R"({"x":[],"id":"a","text":"b","createdAt":"2024-07-01T10:00:00Z"})")
                               << true;
    QTest::newRow("id is a number") << QByteArray(R"({"id":1,"text":"b","createdAt":"2024-07-01T10:00:00Z"})") << false;
    QTest::newRow("createdAt missing") << QByteArray(R"({"id":"a","text":"b"})") << false;
    QTest::newRow("createdAt not a date") << QByteArray(R"({"id":"a","text":"b","createdAt":"b"})") << false;
    QTest::newRow("not an object") << QByteArray(R"(["a","b","2024-07-01T10:00:00Z"])") << false;
}

void TestRecordsCodec::taskFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, valid);

    // Parsing happens outside the exception check, so rows must be well-formed JSON. This test is
    // about wrong content; broken syntax would raise nlohmann's own exception here.
    const auto object = nlohmann::ordered_json::parse(json.toStdString());
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(FormatError, Task::fromJson(object));
        return;
    }
    QCOMPARE(fieldsOf(TaskList{Task::fromJson(object)}), fieldsOf(TaskList{task("a", "b", Utc)}));
}

// Supplies main() for this test program without an application object; each of the two test
// sources has its own, so they cannot be linked together.
QTEST_APPLESS_MAIN(TestRecordsCodec)
#include "tst_records_codec.moc"
