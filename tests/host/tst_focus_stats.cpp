/*
 * Checks the text and the JSON that focusStatsText makes of a record parsed by readFocusRecord.
 * Both tests share one constant record and one fixed date for today, so the results do not depend
 * on the clock. The number of days sets a window that ends with today: 7 days leave the oldest
 * session out, 10 take it in.
 */
#include "focus_stats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Two sessions today, one two days before, one eight days before; local times (Europe/Berlin).
const QByteArray record =
    R"({"start":"2026-05-28T09:00:00.000","end":"2026-05-28T09:25:00.000","minutes":25,"task":"Old"}
{"start":"2026-06-03T09:00:00.000","end":"2026-06-03T09:50:00.000","minutes":50,"task":"Report"}
{"start":"2026-06-05T09:00:00.000","end":"2026-06-05T09:25:00.000","minutes":25,"task":"Report"}
{"start":"2026-06-05T10:00:00.000","end":"2026-06-05T10:25:00.000","minutes":25,"task":""}
)";
// Today is the last day of the window and counts as one of its days, so 7 days run from May 30 to
// June 5.
const QDate today(2026, 6, 5);
} // namespace

// What `vantel --stats` prints of a record.
class TestFocusStats : public QObject {
    Q_OBJECT
private slots:
    void text();
    void json();
};

void TestFocusStats::text() {
    // Today has 25 + 25 = 50 minutes. With the 50 minutes of June 3 the total is 100, printed as 1
    // h 40 m. That longer session still counts as one, which makes three.
    QCOMPARE(focusStatsText(readFocusRecord(record), today, 7, false), u"Today: 2 × 🍅 · 50 m\n"
                                                                       "Sat May 30  0 × 🍅 · 0 m\n"
                                                                       "Sun May 31  0 × 🍅 · 0 m\n"
                                                                       "Mon Jun 01  0 × 🍅 · 0 m\n"
                                                                       "Tue Jun 02  0 × 🍅 · 0 m\n"
                                                                       "Wed Jun 03  1 × 🍅 · 50 m\n"
                                                                       "Thu Jun 04  0 × 🍅 · 0 m\n"
                                                                       "Fri Jun 05  2 × 🍅 · 50 m\n"
                                                                       "Last 7 days: 3 × 🍅 · 1 h 40 m\n"_s);
    // With nothing recorded yet, still every day.
    const QString empty = focusStatsText({}, today, 2, false);
    QCOMPARE(
        empty,
        u"Today: 0 × 🍅 · 0 m\nThu Jun 04  0 × 🍅 · 0 m\nFri Jun 05  0 × 🍅 · 0 m\nLast 2 days: 0 × 🍅 · 0 m\n"_s);
}

void TestFocusStats::json() {
    const QString text = focusStatsText(readFocusRecord(record), today, 10, true);
    QVERIFY(text.endsWith(u"}\n"_s));
    // The single newline is the one at the end, so the whole object is one line for a reader that
    // goes line by line.
    QCOMPARE(text.count(u'\n'), 1);
    const QJsonObject stats = QJsonDocument::fromJson(text.toUtf8()).object();
    QCOMPARE(stats.value(u"today"_s).toObject(),
             (QJsonObject{{u"date"_s, u"2026-06-05"_s}, {u"sessions"_s, 2}, {u"minutes"_s, 50}}));
    const QJsonArray days = stats.value(u"days"_s).toArray();
    QCOMPARE(days.size(), 10);
    // Ten days ending on June 5 begin on May 27, so days[1] is May 28, the day of the oldest
    // session.
    QCOMPARE(days.first().toObject().value(u"date"_s), u"2026-05-27"_s);
    QCOMPARE(days[1].toObject().value(u"sessions"_s), 1);
    // All four sessions are in the window: 25 + 50 + 25 + 25 = 125 minutes.
    QCOMPARE(stats.value(u"total"_s).toObject(),
             (QJsonObject{{u"days"_s, 10}, {u"sessions"_s, 4}, {u"minutes"_s, 125}}));
    // The session with an empty task counts in the total but gets no entry here, so the entries
    // add up to 3, not 4. The order is not the record's, in which "Old" comes first.
    QCOMPARE(stats.value(u"tasks"_s).toArray(),
             (QJsonArray{QJsonObject{{u"task"_s, u"Report"_s}, {u"sessions"_s, 2}},
                         QJsonObject{{u"task"_s, u"Old"_s}, {u"sessions"_s, 1}}}));
}

QTEST_APPLESS_MAIN(TestFocusStats)
#include "tst_focus_stats.moc"
