#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

// An instant at microsecond resolution plus the zone it is shown in: the
// local zone of this machine, or UTC. Values read with an explicit offset
// become UTC values so they keep their instant when written back.
struct DateTime {
    std::int64_t micros = 0; // since 1970-01-01T00:00:00Z
    bool utc = false;

    struct Fields {
        int year;        // proleptic Gregorian, astronomical (year 0 exists)
        int month;       // 1..12
        int day;         // 1..31
        int hour;        // 0..23
        int minute;      // 0..59
        int second;      // 0..59
        int millisecond; // 0..999
        int microsecond; // 0..999, within the millisecond
    };

    // Local value at the system clock's resolution, truncated to microseconds.
    static DateTime now();

    // Calendar fields in the local zone for a local value, in UTC otherwise.
    Fields fields() const;
    int year() const { return fields().year; }
    int month() const { return fields().month; }
    int day() const { return fields().day; }
    int hour() const { return fields().hour; }
    int minute() const { return fields().minute; }
    int second() const { return fields().second; }
    int millisecond() const { return fields().millisecond; }
    int microsecond() const { return fields().microsecond; }

    // YYYY-MM-DDTHH:MM:SS.mmm[uuu][Z]; years outside 0..9999 as +YYYYYY/-YYYYYY.
    QString toIsoString() const;

    // Throws FormatError. Accepts everything toIsoString() writes, plus
    // numeric offsets, 0..n fraction digits (beyond six are truncated) and a
    // space in place of the 'T'. Text without a zone is local time; in a
    // daylight-saving gap it moves forward by the gap, in an overlap it takes
    // the earlier instant.
    static DateTime parse(const QString& text);
    static DateTime parse(std::string_view ascii);

    // Allocation-free forms for the list codecs, which read and write
    // thousands of these at a time.
    static constexpr int MaxIsoLength = 32;
    int writeIso(char16_t* out) const; // needs MaxIsoLength units; returns count
    int writeIso(char* out) const;

    // Remembers a stretch of time over which the local UTC offset is
    // constant, so reading a batch of nearby local values needs almost no
    // C library calls. Keep one only for the duration of a batch: the zone
    // may be changed between batches.
    struct OffsetMemo {
        std::int64_t from = 1; // seconds since the epoch, inclusive; empty while from > to
        std::int64_t to = 0;
        long offset = 0; // seconds east of UTC
    };
    static DateTime parse(const char16_t* begin, const char16_t* end, OffsetMemo* memo = nullptr);
    static DateTime parse(const char* begin, const char* end, OffsetMemo* memo = nullptr);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};
