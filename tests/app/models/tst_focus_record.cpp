/*
 * Checks how a focus session becomes one JSON line and comes back, how lists of sessions are
 * summed into days and tasks, and how lines are appended to a file. A session made by the helpers
 * goes out through toLine and returns through fromLine, readFocusRecord or readFocusRecordFile, so
 * most expectations compare whole sessions or whole bytes. Damage costs only the line it is on,
 * and the reader and the append are both held to that. The summary tests pass their last day in,
 * so the real date plays no part. The file tests work in temporary folders and share nothing.
 */
#include "focus_record_file.h"
#include "focus_session.h"
#include "focus_summary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Local times (the tests run in Europe/Berlin).
DateTime at(const char* text) {
    return DateTime::parse(std::string_view(text));
}

// The minutes are given on their own and not worked out from start and end, so a test that changes
// the times must pass matching minutes itself.
FocusSession session(const char* start, const char* end, int minutes = 25, const QString& task = {}) {
    return {at(start), at(end), minutes, task};
}

// Has no line feed at its end: fromLine takes it as it is, and tests that build file content add
// the feed themselves.
const QByteArray goodLine =
    R"({"start":"2026-06-05T09:00:00.000","end":"2026-06-05T09:25:00.000","minutes":25,"task":"Write"})";

// A file that can't be opened reads as empty, so a comparison with expected content fails instead
// of stopping the test.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The focus record's line form, its reading, the days and totals made of it, and the append.
class TestFocusRecord : public QObject {
    Q_OBJECT
private slots:
    void lineForm();
    void damagedLinesAreSkipped_data();
    void damagedLinesAreSkipped();
    void daysTotalsAndTasks();
    void aSessionPastMidnightCountsForTheDayItEnds();
    void timeTexts_data();
    void timeTexts();
    void appendMakesFolderAndFileForTheUserAlone();
    void appendAfterACutLineKeepsBothAndTheNewOneWhole();
};

void TestFocusRecord::lineForm() {
    // The end has 250 milliseconds, so a form that rounded to seconds would not compare equal
    // after the round trip. The task mixes a quote, a line break and characters beyond ASCII.
    const FocusSession written =
        session("2026-06-05T09:00:00.000", "2026-06-05T09:25:00.250", 25, u"Say \"hi\"\nto Zoë 🍅"_s);
    const QByteArray line = written.toLine();
    // One compact line in member order, readable with jq; the task's line break stays escaped.
    const QByteArray expected =
        R"({"start":"2026-06-05T09:00:00.000","end":"2026-06-05T09:25:00.250","minutes":25,)"
        R"("task":"Say \"hi\"\nto Zoë 🍅"})"
        "\n";
    // In the raw strings \" and \n are two characters each, just as the file must hold them; only
    // the separate "\n" at the end is a real line feed.
    QCOMPARE(line, expected);
    QCOMPARE(line.count('\n'), 1);
    QCOMPARE(FocusSession::fromLine(line.chopped(1)), written);
    // Equal lines are both kept: reading does not drop duplicates.
    QCOMPARE(readFocusRecord(line + line), (QList<FocusSession>{written, written}));
}

// Each row has a single reason to be refused, the rest of it being well formed where it can be, so
// a failing row points at one check.
void TestFocusRecord::damagedLinesAreSkipped_data() {
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("cut short by a crash") << QByteArray(R"({"start":"2026-06-05T09:00:00.000","end":"2026-)");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not an object") << QByteArray(R"(["2026-06-05T09:00:00.000"])");
    QTest::newRow("hand-edited prose") << QByteArray("worked all morning");
    // A missing task is damage, while a session with an empty task is a valid one and must read
    // back.
    QTest::newRow("no task") << QByteArray(
        R"({"start":"2026-06-05T09:00:00.000","end":"2026-06-05T09:25:00.000","minutes":25})");
    // Text is not converted to a number, even where it would give a valid 25.
    QTest::newRow("minutes as text") << QByteArray(
        R"({"start":"2026-06-05T09:00:00.000","end":"2026-06-05T09:25:00.000","minutes":"25","task":""})");
    QTest::newRow("no minutes") << QByteArray(
        R"({"start":"2026-06-05T09:00:00.000","end":"2026-06-05T09:25:00.000","minutes":0,"task":""})");
    QTest::newRow("not a date") << QByteArray(
        R"({"start":"today","end":"2026-06-05T09:25:00.000","minutes":25,"task":""})");
    // Each half would be read if it stood alone. With no line feed between them the whole line is
    // dropped, and the first half is not rescued.
    QTest::newRow("two records glued") << goodLine + goodLine;
}

void TestFocusRecord::damagedLinesAreSkipped() {
    QFETCH(QByteArray, damaged);
    // The dereference needs goodLine to parse; every expectation below is built on this value.
    const FocusSession good = *FocusSession::fromLine(goodLine);
    QCOMPARE(readFocusRecord(goodLine + '\n' + damaged + '\n' + goodLine + '\n'),
             (QList<FocusSession>{good, good}));
    // Last, without its line feed: skipped too, and what came before still counts.
    QCOMPARE(readFocusRecord(goodLine + '\n' + damaged), QList<FocusSession>{good});
}

void TestFocusRecord::daysTotalsAndTasks() {
    const QList<FocusSession> sessions{
        session("2026-05-29T09:00:00.000", "2026-05-29T09:25:00.000", 25, u"Too old"_s), // eight days before
        session("2026-05-30T09:00:00.000", "2026-05-30T09:50:00.000", 50,
                u"Report"_s), // the first of the seven
        session("2026-06-03T09:00:00.000", "2026-06-03T09:25:00.000", 25, u"Letters"_s),
        session("2026-06-05T08:00:00.000", "2026-06-05T08:25:00.000", 25, u"Report"_s),
        session("2026-06-05T09:00:00.000", "2026-06-05T09:25:00.000", 25, {}),
        session("2026-06-05T10:00:00.000", "2026-06-05T10:25:00.000", 25, u"Letters"_s),
        session("2026-06-05T11:00:00.000", "2026-06-05T11:25:00.000", 25, u"Report"_s),
    };
    // Seven days ending on 5 June begin on 30 May, so the session of 29 May falls just outside.
    const FocusSummary week = summariseFocus(sessions, QDate(2026, 6, 5), 7);
    QList<int> minutes, counts;
    for (const FocusDay& day : week.days) {
        minutes.append(day.minutes);
        counts.append(day.sessions);
    }
    // The days run from oldest to newest, and today() is the last of them.
    QCOMPARE(week.days.constFirst().date, QDate(2026, 5, 30));
    QCOMPARE(week.today().date, QDate(2026, 6, 5));
    // Days without a session keep their place with a zero. 5 June has four sessions of 25, which
    // gives 100, and 50 + 25 + 100 is the 175 of the week.
    QCOMPARE(minutes, (QList<int>{50, 0, 0, 0, 25, 0, 100}));
    QCOMPARE(counts, (QList<int>{1, 0, 0, 0, 1, 0, 4}));
    QCOMPARE(week.sessions, 6);
    QCOMPARE(week.minutes, 175);
    // Most sessions first, ties in text order; the session without a task is in no row.
    QCOMPARE(week.tasks.size(), 2);
    // Report has one session on 30 May and two on 5 June; Letters has one on 3 June and one on 5
    // June. With the session that has no task, 3 + 2 + 1 gives the six counted above.
    QCOMPARE(week.tasks[0].task, u"Report"_s);
    QCOMPARE(week.tasks[0].sessions, 3);
    QCOMPARE(week.tasks[1].task, u"Letters"_s);
    QCOMPARE(week.tasks[1].sessions, 2);

    // A longer span reaches the older session; a single day is today alone.
    QCOMPARE(summariseFocus(sessions, QDate(2026, 6, 5), 30).sessions, 7);
    QCOMPARE(summariseFocus(sessions, QDate(2026, 6, 5), 1).minutes, 100);
}

void TestFocusRecord::aSessionPastMidnightCountsForTheDayItEnds() {
    // Both end on 5 June by local time. The second would fall on 4 June if its UTC date were used,
    // as Berlin is two hours ahead in summer.
    const QList<FocusSession> sessions{
        session("2026-06-04T23:50:00.000", "2026-06-05T00:15:00.000"),
        // Written with a zone: its local day is what counts (01:10 in Berlin).
        {at("2026-06-04T23:00:00.000Z"), at("2026-06-04T23:10:00.000Z"), 10, {}}};
    const FocusSummary week = summariseFocus(sessions, QDate(2026, 6, 5), 7);
    QCOMPARE(week.today().sessions, 2);
    // Index 5 of seven is 4 June, the day the first session started on.
    QCOMPARE(week.days[5].sessions, 0);
}

void TestFocusRecord::timeTexts_data() {
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    // A zero part is left out when the other part is there, as in 300 minutes giving "5 h", but a
    // total of zero still shows "0 m".
    QTest::newRow("none") << 0 << 0 << u"0 × 🍅 · 0 m"_s;
    QTest::newRow("one") << 1 << 25 << u"1 × 🍅 · 25 m"_s;
    QTest::newRow("whole hours") << 12 << 300 << u"12 × 🍅 · 5 h"_s;
    QTest::newRow("hours and minutes") << 3 << 75 << u"3 × 🍅 · 1 h 15 m"_s;
}

void TestFocusRecord::timeTexts() {
    QFETCH(int, sessions);
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(focusCountText(sessions, minutes), text);
}

void TestFocusRecord::appendMakesFolderAndFileForTheUserAlone() {
    QTemporaryDir data;
    const QString path = data.filePath(u"share/vantel/focus-record.jsonl"_s);
    const FocusSession first = session("2026-06-05T09:00:00.000", "2026-06-05T09:25:00.000", 25, u"Write"_s);
    // The first call has to make both missing folder levels and the file; the second finds them
    // there and must add to the content, not replace it.
    appendFocusLine(path, first.toLine());
    appendFocusLine(path, first.toLine());
    QCOMPARE(readAll(path), first.toLine() + first.toLine());
    // The test runs as the files' owner, so the user's bits mirror the owner's.
    constexpr QFile::Permissions readWrite =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    // The comparison is exact, so one extra bit for the group or for others fails it.
    QCOMPARE(QFile::permissions(path), readWrite);
    // A folder also needs the execute bit, without which its owner could not reach the file
    // inside.
    QCOMPARE(QFile::permissions(data.filePath(u"share/vantel"_s)),
             readWrite | QFile::ExeOwner | QFile::ExeUser);

    // The path names a folder, which can't be opened for writing. The failure has to reach the
    // caller as an exception, or a session would be lost unnoticed.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             appendFocusLine(data.filePath(u"share/vantel"_s), first.toLine()));
}

void TestFocusRecord::appendAfterACutLineKeepsBothAndTheNewOneWhole() {
    QTemporaryDir data;
    const QString path = data.filePath(u"focus-record.jsonl"_s);
    // The first 40 bytes end right after "end" with its closing quote, so the file stops in the
    // middle of an object and without a line feed.
    const QByteArray cut = goodLine + "\n" + goodLine.first(40);
    {
        // The block closes the file, which flushes the bytes to disk before the append looks at
        // them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cut);
    }
    const FocusSession next = session("2026-06-05T10:00:00.000", "2026-06-05T10:25:00.000");
    appendFocusLine(path, next.toLine());
    // The cut line stays as it was, on a line of its own; the new one reads back.
    QCOMPARE(readAll(path), cut + '\n' + next.toLine());
    QCOMPARE(readFocusRecordFile(path), (QList<FocusSession>{*FocusSession::fromLine(goodLine), next}));
}

QTEST_GUILESS_MAIN(TestFocusRecord)
#include "tst_focus_record.moc"
