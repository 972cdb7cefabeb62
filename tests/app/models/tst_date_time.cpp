/*
 * Checks how DateTime turns a microsecond count plus a UTC flag into ISO text and back. One table
 * of instants and texts drives both directions: the writer must produce the text, and the readers
 * must return the same count and flag from it. Further tables hold looser spellings that are
 * accepted, texts that must throw FormatError, and local times at clock changes. Local results
 * depend on the process time zone, so initTestCase has to run first, which Qt Test guarantees;
 * beyond that the tests share no state.
 */
#include "date_time.h"
#include "format_error.h"

#include <QTest>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

constexpr qint64 Second = 1'000'000;

// Every check runs through both entry points: QString and the byte form
// the UTF-8 codec path uses.
DateTime parseBoth(const QString& text)
{
    const DateTime fromUtf16 = DateTime::parse(text);
    // The std::string made here lives until the end of the full expression, so the view stays
    // valid for the whole parse call.
    const DateTime fromBytes = DateTime::parse(std::string_view(text.toStdString()));
    // QCOMPARE returns without a value on failure and so cannot be used in a function that returns
    // a DateTime. The exception fails the calling test instead.
    if (!(fromUtf16 == fromBytes))
        throw std::logic_error("the two readers disagree");
    return fromUtf16;
}

} // namespace

// Qt Test runs the private slots in declaration order, and runs a slot once per row of the slot
// with the same name plus _data. A new test therefore needs matching names, and its QFETCH names
// and types must match the columns.
class TestDateTime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writes_data();
    void writes();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
    void reads_data();
    void reads();
    void rejects_data();
    void rejects();
    void readsLocalTimesAroundTransitions_data();
    void readsLocalTimesAroundTransitions();
    void localTextsRoundTripThroughAWholeYear_data();
    void localTextsRoundTripThroughAWholeYear();
    void offsetMemoNeverChangesAnAnswer();
    void fields_data();
    void fields();
    void nowIsLocalSystemTime();
};

void TestDateTime::initTestCase()
{
    // Local conversions below assume Berlin: CET/CEST, double summer time
    // in 1945 and local mean time before April 1893.
    setenv("TZ", "Europe/Berlin", 1);
    // The C library may keep the zone it read earlier; tzset makes it take up the new TZ value.
    // Without it the expected local texts could depend on the machine's own zone.
    tzset();
}

// readsBackWhatItWrites uses these rows too, so each text must lead back to exactly one instant. A
// local time from the second pass of an autumn overlap cannot go here: it would read back as the
// first pass.
void TestDateTime::writes_data()
{
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<bool>("utc");
    QTest::addColumn<QString>("text");

    QTest::newRow("epoch, UTC") << 0LL << true << "1970-01-01T00:00:00.000Z";
    QTest::newRow("epoch, local winter time") << 0LL << false << "1970-01-01T01:00:00.000";
    QTest::newRow("local summer time") << 1'719'828'000 * Second << false << "2024-07-01T12:00:00.000";
    // The count ends in 123'456 microseconds. Its last three digits are not zero, so six fraction
    // digits are written; 120'000 two rows below is a whole 120 milliseconds and gets three.
    QTest::newRow("sub-millisecond digits") << 1'700'000'000'123'456LL << true << "2023-11-14T22:13:20.123456Z";
    QTest::newRow("one microsecond") << 1'700'000'000'000'001LL << true << "2023-11-14T22:13:20.000001Z";
    QTest::newRow("whole milliseconds keep three digits")
        << 1'700'000'000'120'000LL << true << "2023-11-14T22:13:20.120Z";
    QTest::newRow("trailing zero of six digits kept") << 1'700'000'000'123'450LL << true << "2023-11-14T22:13:20.123450Z";
    // Division must round down here: -1 is second -1 plus 999'999 microseconds, which gives
    // 23:59:59.999999. Rounding toward zero would give second 0 and a negative fraction.
    QTest::newRow("just before the epoch, UTC") << -1LL << true << "1969-12-31T23:59:59.999999Z";
    QTest::newRow("just before the epoch, local") << -1'000LL << false << "1970-01-01T00:59:59.999";
    // The count is midnight UTC, so the offset is 53 minutes 28 seconds. Offsets kept in whole
    // minutes would lose the 28 seconds.
    QTest::newRow("local mean time, 1893") << -2'429'827'200 * Second << false << "1893-01-01T00:53:28.000";
    QTest::newRow("last four-digit year") << 253'402'300'799'999'999LL << true << "9999-12-31T23:59:59.999999Z";
    QTest::newRow("year 10000") << 253'402'300'800 * Second << true << "+010000-01-01T00:00:00.000Z";
    QTest::newRow("year 0") << -62'167'219'200 * Second << true << "0000-01-01T00:00:00.000Z";
    QTest::newRow("year -1") << -62'198'755'200 * Second << true << "-000001-01-01T00:00:00.000Z";
    // These two limits catch overflow in the steps between count and calendar. They also give the
    // longest texts in the table, 30 characters, which the buffer in writes() must hold.
    QTest::newRow("latest instant") << std::numeric_limits<qint64>::max() << true
                                    << "+294247-01-10T04:00:54.775807Z";
    QTest::newRow("earliest instant") << std::numeric_limits<qint64>::min() << true
                                      << "-290308-12-21T19:59:05.224192Z";
}

void TestDateTime::writes()
{
    QFETCH(qint64, micros);
    QFETCH(bool, utc);
    QFETCH(QString, text);

    const DateTime value{micros, utc};
    QCOMPARE(value.toIsoString(), text);
    char bytes[DateTime::MaxIsoLength];
    const int length = value.writeIso(bytes);
    QCOMPARE(QString::fromLatin1(bytes, length), text);
}

void TestDateTime::readsBackWhatItWrites_data()
{
    writes_data();
}

void TestDateTime::readsBackWhatItWrites()
{
    QFETCH(qint64, micros);
    QFETCH(bool, utc);
    QFETCH(QString, text);

    const DateTime read = parseBoth(text);
    QCOMPARE(read.micros, micros);
    QCOMPARE(read.utc, utc);
}

void TestDateTime::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<bool>("utc");

    constexpr qint64 summerNoon = 1'719'828'000 * Second; // 2024-07-01T10:00:00Z
    QTest::newRow("Z without fraction") << "2024-07-01T10:00:00Z" << summerNoon << true;
    // A text with an offset is stored as UTC and the offset itself is not kept: 12:00 at +02:00
    // becomes 10:00 with utc true.
    QTest::newRow("offset +hh:mm") << "2024-07-01T12:00:00.000+02:00" << summerNoon << true;
    // The offset is subtracted: 04:30 minus -05:30 is 10:00 UTC.
    QTest::newRow("offset -hhmm") << "2024-07-01T04:30:00-0530" << summerNoon << true;
    QTest::newRow("offset +hh") << "2024-07-01T12:00:00+02" << summerNoon << true;
    // 01:00 minus three hours is 22:00 on 31 December 2023, so the date and year change too.
    QTest::newRow("offset crossing midnight") << "2024-01-01T01:00:00+03:00" << 1'704'060'000 * Second << true;
    QTest::newRow("local summer time") << "2024-07-01T12:00:00.000" << summerNoon << false;
    QTest::newRow("local winter time") << "2024-01-15T12:00:00" << 1'705'316'400 * Second << false;
    QTest::newRow("space for T") << "2024-07-01 12:00:00" << summerNoon << false;
    // Berlin was three hours ahead on this day, so noon is 09:00 UTC.
    QTest::newRow("local double summer time, 1945") << "1945-05-24T12:00:00" << -776'530'800 * Second << false;
    QTest::newRow("one fraction digit") << "2024-07-01T10:00:00.5Z" << summerNoon + 500'000 << true;
    QTest::newRow("four fraction digits") << "2024-07-01T10:00:00.0001Z" << summerNoon + 100 << true;
    // Rounding would carry .999999999 into the next second; cutting after six digits keeps
    // 999'999.
    QTest::newRow("nine fraction digits truncate")
        << "2024-07-01T10:00:00.999999999Z" << summerNoon + 999'999 << true;
    QTest::newRow("comma as decimal sign") << "2024-07-01T10:00:00,25Z" << summerNoon + 250'000 << true;
    QTest::newRow("leap day") << "2024-02-29T00:00:00Z" << 1'709'164'800 * Second << true;
}

void TestDateTime::reads()
{
    QFETCH(QString, text);
    QFETCH(qint64, micros);
    QFETCH(bool, utc);

    const DateTime read = parseBoth(text);
    QCOMPARE(read.micros, micros);
    QCOMPARE(read.utc, utc);
}

void TestDateTime::rejects_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("words") << "yesterday";
    QTest::newRow("date only") << "2024-07-01";
    QTest::newRow("no seconds") << "2024-07-01T10:00";
    QTest::newRow("slashes") << "2024/07/01T10:00:00";
    QTest::newRow("one-digit month") << "2024-7-01T10:00:00";
    QTest::newRow("month 0") << "2024-00-10T10:00:00";
    QTest::newRow("month 13") << "2024-13-01T10:00:00";
    QTest::newRow("day 0") << "2024-07-00T10:00:00";
    QTest::newRow("day 32") << "2024-01-32T10:00:00";
    QTest::newRow("30 February") << "2024-02-30T10:00:00";
    QTest::newRow("29 February, common year") << "2023-02-29T10:00:00";
    QTest::newRow("31 April") << "2024-04-31T10:00:00";
    QTest::newRow("hour 24") << "2024-07-01T24:00:00";
    QTest::newRow("hour 25") << "2024-07-01T25:00:00";
    QTest::newRow("minute 60") << "2024-07-01T10:60:00";
    QTest::newRow("second 60") << "2024-07-01T10:00:60";
    QTest::newRow("dot without digits") << "2024-07-01T10:00:00.Z";
    QTest::newRow("trailing junk") << "2024-07-01T10:00:00.000Zjunk";
    QTest::newRow("trailing space") << "2024-07-01T10:00:00 ";
    QTest::newRow("leading space") << " 2024-07-01T10:00:00";
    QTest::newRow("zone twice") << "2024-07-01T10:00:00Z+01:00";
    QTest::newRow("offset with one digit") << "2024-07-01T10:00:00+2";
    QTest::newRow("offset colon without minutes") << "2024-07-01T10:00:00+02:";
    QTest::newRow("offset minute 60") << "2024-07-01T10:00:00+02:60";
    QTest::newRow("offset hour 24") << "2024-07-01T10:00:00+24:00";
    QTest::newRow("five-digit year") << "10000-01-01T00:00:00Z";
    QTest::newRow("signed four-digit year") << "+2024-07-01T10:00:00Z";
    QTest::newRow("negative zero year") << "-000000-01-01T00:00:00Z";
    // One microsecond above the largest qint64: range checks on the year or on whole seconds alone
    // would let it through.
    QTest::newRow("one past the latest instant") << "+294247-01-10T04:00:54.775808Z";
    QTest::newRow("one before the earliest instant") << "-290308-12-21T19:59:05.224191Z";
    QTest::newRow("largest six-digit year") << "+999999-12-31T23:59:59Z";
    // Digits must be ASCII. These count as decimal digits in Unicode, so a Unicode-aware digit
    // test would accept them.
    QTest::newRow("full-width digits") << QString::fromUtf8("２０２４-07-01T10:00:00");
}

void TestDateTime::rejects()
{
    QFETCH(QString, text);

    // parseBoth would stop at the first exception, so each reader is made to throw on its own.
    QVERIFY_THROWS_EXCEPTION(FormatError, DateTime::parse(text));
    QVERIFY_THROWS_EXCEPTION(FormatError, DateTime::parse(std::string_view(text.toStdString())));
}

void TestDateTime::readsLocalTimesAroundTransitions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<QString>("writtenBack");

    // Berlin, 2024: clocks went 02:00 -> 03:00 on 31 March and
    // 03:00 -> 02:00 on 27 October.
    QTest::newRow("last microsecond before the gap")
        << "2024-03-31T01:59:59.999999" << 1'711'846'799'999'999LL << "2024-03-31T01:59:59.999999";
    // 02:30 does not exist on this day. Taken with the winter offset of one hour it is 01:30 UTC,
    // which summer time shows as 03:30.
    QTest::newRow("inside the gap moves forward by the gap")
        << "2024-03-31T02:30:00.000" << 1'711'848'600 * Second << "2024-03-31T03:30:00.000";
    QTest::newRow("first instant after the gap")
        << "2024-03-31T03:00:00.000" << 1'711'846'800 * Second << "2024-03-31T03:00:00.000";
    // 02:30 occurs twice, at 00:30 and 01:30 UTC. The count is the first of these, still in summer
    // time.
    QTest::newRow("inside the overlap takes the earlier pass")
        << "2024-10-27T02:30:00.000" << 1'729'989'000 * Second << "2024-10-27T02:30:00.000";
    QTest::newRow("first instant after the overlap")
        << "2024-10-27T03:00:00.000" << 1'729'994'400 * Second << "2024-10-27T03:00:00.000";
}

void TestDateTime::readsLocalTimesAroundTransitions()
{
    QFETCH(QString, text);
    QFETCH(qint64, micros);
    QFETCH(QString, writtenBack);

    const DateTime read = parseBoth(text);
    QCOMPARE(read.micros, micros);
    QVERIFY(!read.utc);
    QCOMPARE(read.toIsoString(), writtenBack);
}

void TestDateTime::localTextsRoundTripThroughAWholeYear_data()
{
    QTest::addColumn<qint64>("fromSecs");
    QTest::addColumn<qint64>("toSecs");
    QTest::addColumn<bool>("hasOverlap");

    QTest::newRow("2024") << 1'704'067'200LL << 1'735'689'600LL << true;
    QTest::newRow("1945, double summer time") << -788'918'400LL << -757'382'400LL << true;
    // Clocks moved from 53:28 to a full hour ahead of UTC, a jump forward of 392 seconds. That
    // leaves a gap but no repeated wall time.
    QTest::newRow("1893, end of local mean time") << -2'429'827'200LL << -2'398'291'200LL << false;
}

void TestDateTime::localTextsRoundTripThroughAWholeYear()
{
    QFETCH(qint64, fromSecs);
    QFETCH(qint64, toSecs);
    QFETCH(bool, hasOverlap);

    // A step that is no divisor of an hour visits every wall-clock minute
    // eventually, transitions included; the odd microsecond keeps six digits.
    bool sawOverlap = false;
    DateTime::OffsetMemo memo;
    for (qint64 secs = fromSecs; secs < toSecs; secs += 433) {
        const DateTime value{secs * Second + 123'457, false};
        const QString text = value.toIsoString();
        const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
        const DateTime read = DateTime::parse(units, units + text.size());
        QVERIFY2(!read.utc, qPrintable(text));
        // Batches share an offset memo; it must not change any answer.
        QVERIFY2(DateTime::parse(units, units + text.size(), &memo) == read, qPrintable(text));
        if (read.micros == value.micros)
            continue;
        // Only the second pass through an overlap may read differently,
        // and then as the earlier pass showing the same wall time.
        QVERIFY2(read.micros < value.micros && read.toIsoString() == text, qPrintable(text));
        sawOverlap = true;
    }
    // Checks the loop as well as the reader: where an overlap is expected, at least one step must
    // have landed in its second pass. A step of 433 seconds puts about eight into a full hour.
    QCOMPARE(sawOverlap, hasOverlap);
}

void TestDateTime::offsetMemoNeverChangesAnAnswer()
{
    // Each local read probes a day either side; these texts make those
    // probe windows meet exactly at the 31 March 2024 transition
    // (01:00:00Z), then come back to either side of it. A memo that joined
    // windows of different offsets would answer the later reads wrongly.
    const char* const texts[] = {
        "2024-03-30T00:59:59", // window ends one second before the transition
        "2024-04-01T01:00:00", // window starts at it
        "2024-03-30T12:00:00", "2024-03-31T01:30:00", "2024-03-31T02:30:00", "2024-03-31T03:30:00",
        "2024-03-29T23:00:00", "2024-04-02T00:00:00", "2024-10-27T02:30:00", "2024-10-26T02:30:00",
    };
    DateTime::OffsetMemo memo;
    // The memo carries over from one text to the next, so the order of the array is part of the
    // test. Sorting it or making a new memo per text would lose the case.
    for (const char* text : texts) {
        const std::string_view view(text);
        QCOMPARE(DateTime::parse(view.data(), view.data() + view.size(), &memo), DateTime::parse(view));
    }
}

void TestDateTime::fields_data()
{
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<bool>("utc");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("UTC, just before the epoch") << -1LL << true << QList<int>{1969, 12, 31, 23, 59, 59, 999, 999};
    QTest::newRow("local, just before the epoch") << -1LL << false << QList<int>{1970, 1, 1, 0, 59, 59, 999, 999};
    QTest::newRow("local summer time") << 1'719'828'000'123'456LL << false << QList<int>{2024, 7, 1, 12, 0, 0, 123, 456};
    QTest::newRow("earliest instant") << std::numeric_limits<qint64>::min() << true
                                      << QList<int>{-290308, 12, 21, 19, 59, 5, 224, 192};
}

void TestDateTime::fields()
{
    QFETCH(qint64, micros);
    QFETCH(bool, utc);
    QFETCH(QList<int>, expected);

    const DateTime::Fields f = DateTime{micros, utc}.fields();
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE((QList<int>{f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond, f.microsecond}),
             expected);
}

void TestDateTime::nowIsLocalSystemTime()
{
    using namespace std::chrono;
    // The clock is read on both sides of the call, in the same unit as micros. Equality is allowed
    // because all three readings can fall in one microsecond; a system clock set back in between
    // would fail the test.
    const auto before = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    const DateTime now = DateTime::now();
    const auto after = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    QVERIFY(!now.utc);
    QVERIFY(before <= now.micros);
    QVERIFY(now.micros <= after);
}

// Supplies main() without an application object. The moc file must be included after the class, as
// its Q_OBJECT sits in a source file.
QTEST_APPLESS_MAIN(TestDateTime)
#include "tst_date_time.moc"
