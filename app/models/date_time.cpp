#include "date_time.h"

#include "format_error.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace {

__extension__ typedef __int128 Int128;

constexpr std::int64_t MicrosPerSecond = 1'000'000;
constexpr std::int64_t SecondsPerDay = 86'400;

// The value of one code unit, the same whether the text is UTF-8 or UTF-16:
// a plain `char` may be signed.
template <typename Char>
constexpr unsigned unit(Char c)
{
    if constexpr (sizeof(Char) == 1)
        return static_cast<unsigned char>(c);
    else
        return static_cast<unsigned>(c);
}

// Howard Hinnant's days_from_civil / civil_from_days: exact for every year
// an int64 of microseconds can reach, no table, no C library.
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

constexpr Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

constexpr bool isLeap(std::int64_t y)
{
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

constexpr unsigned daysInMonth(std::int64_t y, unsigned m)
{
    constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Seconds east of UTC in the local zone at the given instant.
long offsetAt(std::int64_t secs, const DateTime::OffsetMemo* memo)
{
    if (memo && secs >= memo->from && secs <= memo->to)
        return memo->offset;
    const auto t = static_cast<std::time_t>(secs);
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return 0;
    return tm.tm_gmtoff;
}

// Local wall-clock seconds (calendar fields counted as if they were UTC) to
// the instant. Like mktime with tm_isdst = -1, but deterministic in an
// overlap (glibc's answer there depends on earlier calls), and without
// mktime's per-call tzset, which stats /etc/localtime every time.
//
// Relies on no zone switching its offset and back within two days, which
// holds for the whole tz database.
std::int64_t localToUtc(std::int64_t wall, DateTime::OffsetMemo* memo)
{
    const std::int64_t from = wall - SecondsPerDay;
    const std::int64_t to = wall + SecondsPerDay;
    const long before = offsetAt(from, memo);
    const long after = offsetAt(to, memo);
    if (before == after && offsetAt(wall - before, memo) == before) {
        if (memo) {
            // Constant over [from, to]; join it to the remembered stretch
            // when they touch, so sorted or clustered values hit the memo.
            const bool joins = memo->from <= memo->to && memo->offset == before && from <= memo->to + 1
                && to + 1 >= memo->from;
            *memo = joins ? DateTime::OffsetMemo{std::min(from, memo->from), std::max(to, memo->to), before}
                          : DateTime::OffsetMemo{from, to, before};
        }
        return wall - before;
    }

    // Near a transition: of the offsets in play, keep those actually in
    // force at the instant they give; an overlap yields two, take the earlier.
    const long candidates[] = {before, after, offsetAt(wall - before, memo), offsetAt(wall - after, memo)};
    bool found = false;
    std::int64_t best = 0;
    for (const long offset : candidates) {
        const std::int64_t t = wall - offset;
        if (offsetAt(t, memo) == offset && (!found || t < best)) {
            best = t;
            found = true;
        }
    }
    // None in force means a gap: reading the wall time with the offset from
    // before it moves forward by the gap, as mktime does.
    return found ? best : wall - before;
}

template <typename Char>
[[noreturn]] void failParse(const Char* begin, const Char* end)
{
    std::string shown;
    for (const Char* p = begin; p != end && shown.size() < 64; ++p) {
        const unsigned c = unit(*p);
        shown += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    throw FormatError("invalid date-time: \"" + shown + '"');
}

template <typename Char>
class IsoScanner {
public:
    IsoScanner(const Char* begin, const Char* end) : p(begin), e(end) {}

    bool atEnd() const { return p == e; }

    bool literal(char c)
    {
        if (p == e || unit(*p) != static_cast<unsigned char>(c))
            return false;
        ++p;
        return true;
    }

    bool digitAhead() const { return p != e && unit(*p) - '0' <= 9; }

    bool digits(int count, int& value)
    {
        if (e - p < count)
            return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            const unsigned d = unit(p[i]) - '0';
            if (d > 9)
                return false;
            value = value * 10 + static_cast<int>(d);
        }
        p += count;
        return true;
    }

    // At least one digit; the first six scaled to microseconds, the rest
    // dropped (truncation, so a value never moves into the next second).
    bool fraction(int& micros)
    {
        if (!digitAhead())
            return false;
        micros = 0;
        int scale = 100'000;
        while (digitAhead()) {
            micros += static_cast<int>(unit(*p) - '0') * scale;
            scale /= 10;
            ++p;
        }
        return true;
    }

private:
    const Char* p;
    const Char* e;
};

template <typename Char>
DateTime parseIso(const Char* begin, const Char* end, DateTime::OffsetMemo* memo)
{
    IsoScanner<Char> in(begin, end);
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int micros = 0;

    bool ok = true;
    if (in.literal('+')) {
        ok = in.digits(6, year);
    } else if (in.literal('-')) {
        ok = in.digits(6, year) && year != 0; // "-000000" is not a year
        year = -year;
    } else {
        ok = in.digits(4, year);
    }
    ok = ok && in.literal('-') && in.digits(2, month) && in.literal('-') && in.digits(2, day)
        && (in.literal('T') || in.literal(' ')) && in.digits(2, hour) && in.literal(':')
        && in.digits(2, minute) && in.literal(':') && in.digits(2, second);
    if (ok && (in.literal('.') || in.literal(',')))
        ok = in.fraction(micros);

    bool utc = false;
    int offsetSeconds = 0;
    if (ok && !in.atEnd()) {
        utc = true;
        if (!in.literal('Z')) {
            const bool east = in.literal('+');
            ok = east || in.literal('-');
            int offH = 0;
            int offM = 0;
            ok = ok && in.digits(2, offH);
            if (ok && in.literal(':'))
                ok = in.digits(2, offM);
            else if (ok && in.digitAhead())
                ok = in.digits(2, offM);
            ok = ok && offH <= 23 && offM <= 59;
            offsetSeconds = (offH * 3600 + offM * 60) * (east ? 1 : -1);
        }
    }
    ok = ok && in.atEnd() && month >= 1 && month <= 12 && day >= 1
        && static_cast<unsigned>(day) <= daysInMonth(year, static_cast<unsigned>(month))
        && hour <= 23 && minute <= 59 && second <= 59;
    if (!ok)
        failParse(begin, end);

    const std::int64_t wall = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * SecondsPerDay
        + hour * 3600 + minute * 60 + second;
    const std::int64_t secs = utc ? wall - offsetSeconds : localToUtc(wall, memo);
    const Int128 total = static_cast<Int128>(secs) * MicrosPerSecond + micros;
    if (total < INT64_MIN || total > INT64_MAX)
        failParse(begin, end);
    return DateTime{static_cast<std::int64_t>(total), utc};
}

template <typename Char>
int writeIsoTo(const DateTime& value, Char* out)
{
    const DateTime::Fields f = value.fields();
    Char* p = out;
    const auto put = [&p](int v, int width) {
        for (int i = width - 1; i >= 0; --i) {
            p[i] = static_cast<Char>('0' + v % 10);
            v /= 10;
        }
        p += width;
    };
    if (f.year >= 0 && f.year <= 9999) {
        put(f.year, 4);
    } else {
        *p++ = static_cast<Char>(f.year < 0 ? '-' : '+');
        put(f.year < 0 ? -f.year : f.year, 6);
    }
    *p++ = '-';
    put(f.month, 2);
    *p++ = '-';
    put(f.day, 2);
    *p++ = 'T';
    put(f.hour, 2);
    *p++ = ':';
    put(f.minute, 2);
    *p++ = ':';
    put(f.second, 2);
    *p++ = '.';
    put(f.millisecond, 3);
    if (f.microsecond != 0)
        put(f.microsecond, 3);
    if (value.utc)
        *p++ = 'Z';
    return static_cast<int>(p - out);
}

} // namespace

DateTime DateTime::now()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return DateTime{static_cast<std::int64_t>(ts.tv_sec) * MicrosPerSecond + ts.tv_nsec / 1000, false};
}

DateTime::Fields DateTime::fields() const
{
    // Split without forming secs * 10^6, which overflows near INT64_MIN.
    std::int64_t secs = micros / MicrosPerSecond;
    auto sub = static_cast<int>(micros % MicrosPerSecond);
    if (sub < 0) {
        sub += static_cast<int>(MicrosPerSecond);
        --secs;
    }

    if (!utc) {
        const auto t = static_cast<std::time_t>(secs);
        std::tm tm{};
        if (localtime_r(&t, &tm)) {
            return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                    tm.tm_sec, sub / 1000, sub % 1000};
        }
        // Only reachable with a broken zone setup; UTC beats garbage.
    }

    std::int64_t days = secs / SecondsPerDay;
    std::int64_t rest = secs % SecondsPerDay;
    if (rest < 0) {
        rest += SecondsPerDay;
        --days;
    }
    const Civil c = civilFromDays(days);
    const auto sod = static_cast<int>(rest);
    return {static_cast<int>(c.year), static_cast<int>(c.month), static_cast<int>(c.day),
            sod / 3600, sod / 60 % 60, sod % 60, sub / 1000, sub % 1000};
}

int DateTime::writeIso(char16_t* out) const
{
    return writeIsoTo(*this, out);
}

int DateTime::writeIso(char* out) const
{
    return writeIsoTo(*this, out);
}

QString DateTime::toIsoString() const
{
    char16_t buffer[MaxIsoLength];
    const int length = writeIso(buffer);
    return QString(reinterpret_cast<const QChar*>(buffer), length);
}

DateTime DateTime::parse(const char16_t* begin, const char16_t* end, OffsetMemo* memo)
{
    return parseIso(begin, end, memo);
}

DateTime DateTime::parse(const char* begin, const char* end, OffsetMemo* memo)
{
    return parseIso(begin, end, memo);
}

DateTime DateTime::parse(const QString& text)
{
    const auto* data = reinterpret_cast<const char16_t*>(text.utf16());
    return parseIso(data, data + text.size(), nullptr);
}

DateTime DateTime::parse(std::string_view ascii)
{
    return parseIso(ascii.data(), ascii.data() + ascii.size(), nullptr);
}
