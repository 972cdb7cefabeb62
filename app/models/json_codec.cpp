#include "json_codec.h"

#include "code_unit.h"
#include "format_error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace json_codec {

namespace {

constexpr unsigned NoChar = ~0u;

constexpr bool isDigit(unsigned c)
{
    return c - '0' <= 9;
}

constexpr unsigned hexValue(unsigned c)
{
    if (c - '0' <= 9)
        return c - '0';
    if ((c | 0x20) - 'a' <= 5)
        return (c | 0x20) - 'a' + 10;
    return NoChar;
}

// Where the run of units needing no attention ends: for UTF-16, anything but
// a control character, '"', '\\' or a surrogate; for UTF-8, the same within
// ASCII. Both the reader and the writer spend most of their time here.
inline bool isPlainUnit(char16_t c)
{
    return c >= 0x20 && c != u'"' && c != u'\\' && (c < 0xD800 || c > 0xDFFF);
}

inline bool isPlainUnit(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x80 && u != '"' && u != '\\';
}

template <typename Char>
const Char* skipPlain(const Char* p, const Char* end)
{
#if defined(__SSE2__)
    constexpr std::ptrdiff_t Lanes = 16 / sizeof(Char);
    while (end - p >= Lanes) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i special;
        if constexpr (sizeof(Char) == 2) {
            special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi16(_mm_subs_epu16(v, _mm_set1_epi16(0x1F)), _mm_setzero_si128()),
                             _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xF800))),
                                             _mm_set1_epi16(static_cast<short>(0xD800)))),
                _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('"')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\\'))));
        } else {
            // Bytes from 0x80 have the sign bit set, which movemask reports.
            special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(_mm_subs_epu8(v, _mm_set1_epi8(0x1F)), _mm_setzero_si128()), v),
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
        }
        const int mask = _mm_movemask_epi8(special);
        if (mask != 0)
            return p + __builtin_ctz(static_cast<unsigned>(mask)) / static_cast<int>(sizeof(Char));
        p += Lanes;
    }
#endif
    while (p != end && isPlainUnit(*p))
        ++p;
    return p;
}

constexpr bool isHighSurrogate(unsigned c)
{
    return c - 0xD800 <= 0x3FF;
}

constexpr bool isLowSurrogate(unsigned c)
{
    return c - 0xDC00 <= 0x3FF;
}

// Strict RFC 8259 reader for an array of objects. Like nlohmann's parser it
// skips one leading byte order mark, which editors on some systems add.
template <typename Char>
class Reader {
public:
    Reader(const Char* begin, const Char* end) : begin_(begin), p_(begin), end_(end) {}

    void run(const std::string_view* keys, std::size_t keyCount, void* context, ObjectSink sink)
    {
        skipByteOrderMark();
        skipSpace();
        if (peek() != '[')
            fail(p_ == end_ ? "empty text" : "top level is not an array");
        ++p_;
        skipSpace();
        if (peek() == ']') {
            ++p_;
        } else {
            Member members[MaxKeys];
            for (qsizetype index = 0;; ++index) {
                skipSpace();
                if (peek() != '{')
                    fail("list element is not an object");
                ++p_;
                std::fill(members, members + keyCount, Member{});
                readMembers(keys, keyCount, members);
                sink(context, members, index);
                skipSpace();
                if (peek() == ']') {
                    ++p_;
                    break;
                }
                if (peek() != ',')
                    fail("expected ',' or ']'");
                ++p_;
            }
        }
        skipSpace();
        if (p_ != end_)
            fail("unexpected text after the list");
    }

private:
    [[noreturn]] void fail(const char* what) const
    {
        throw FormatError(std::string("stored list: ") + what + " at offset " + std::to_string(p_ - begin_));
    }

    unsigned peek() const { return p_ == end_ ? NoChar : unit(*p_); }

    void skipByteOrderMark()
    {
        if constexpr (sizeof(Char) == 1) {
            if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0)
                p_ += 3;
        } else {
            if (peek() == 0xFEFF)
                ++p_;
        }
    }

    void skipSpace()
    {
        while (p_ != end_) {
            const unsigned c = unit(*p_);
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                return;
            ++p_;
        }
    }

    void expect(char c, const char* what)
    {
        if (peek() != static_cast<unsigned char>(c))
            fail(what);
        ++p_;
    }

    // After '{': members up to and including the closing '}'.
    void readMembers(const std::string_view* keys, std::size_t keyCount, Member* members)
    {
        skipSpace();
        if (peek() == '}') {
            ++p_;
            return;
        }
        for (;;) {
            skipSpace();
            if (peek() != '"')
                fail("expected a member name");
            const Member key = scanString();
            skipSpace();
            expect(':', "expected ':'");
            skipSpace();
            Member value;
            if (peek() == '"') {
                value = scanString();
            } else {
                value.kind = peek() == 'n' ? Member::Kind::Null : Member::Kind::Other;
                skipValue();
            }
            for (std::size_t k = 0; k < keyCount; ++k) {
                if (keyMatches(key, keys[k])) {
                    members[k] = value;
                    break;
                }
            }
            skipSpace();
            if (peek() == '}') {
                ++p_;
                return;
            }
            if (peek() != ',')
                fail("expected ',' or '}'");
            ++p_;
        }
    }

    static bool keyMatches(const Member& key, std::string_view name)
    {
        if (key.escaped)
            return toQString(key) == QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()));
        if (key.size != static_cast<qsizetype>(name.size()))
            return false;
        const auto* units = static_cast<const Char*>(key.data);
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (unit(units[i]) != static_cast<unsigned char>(name[i]))
                return false;
        }
        return true;
    }

    // At the opening quote; leaves p_ after the closing one.
    Member scanString()
    {
        ++p_;
        Member m;
        m.kind = Member::Kind::String;
        m.wide = sizeof(Char) == 2;
        m.data = p_;
        for (;;) {
            p_ = skipPlain(p_, end_);
            const unsigned c = peek();
            if (c == '"')
                break;
            if (c == NoChar)
                fail("unterminated string");
            if (c == '\\') {
                m.escaped = true;
                scanEscape();
            } else if (c < 0x20) {
                fail("control character in string");
            } else {
                scanEncoded(c);
            }
        }
        m.size = p_ - static_cast<const Char*>(m.data);
        ++p_;
        return m;
    }

    unsigned scanHex4()
    {
        if (end_ - p_ < 4)
            fail("bad \\u escape");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned digit = hexValue(unit(p_[i]));
            if (digit == NoChar)
                fail("bad \\u escape");
            value = value << 4 | digit;
        }
        p_ += 4;
        return value;
    }

    void scanEscape()
    {
        ++p_;
        switch (peek()) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            ++p_;
            return;
        case 'u': {
            ++p_;
            const unsigned first = scanHex4();
            if (isLowSurrogate(first))
                fail("unpaired surrogate escape");
            if (isHighSurrogate(first)) {
                if (end_ - p_ < 2 || unit(p_[0]) != '\\' || unit(p_[1]) != 'u')
                    fail("unpaired surrogate escape");
                p_ += 2;
                if (!isLowSurrogate(scanHex4()))
                    fail("unpaired surrogate escape");
            }
            return;
        }
        default:
            fail("bad escape");
        }
    }

    // One code point outside ASCII: a surrogate pair in UTF-16, a
    // well-formed sequence (no overlong forms, no surrogates) in UTF-8.
    void scanEncoded(unsigned lead)
    {
        if constexpr (sizeof(Char) == 2) {
            if (!isHighSurrogate(lead) || end_ - p_ < 2 || !isLowSurrogate(unit(p_[1])))
                fail("unpaired surrogate");
            p_ += 2;
        } else {
            unsigned low = 0x80;
            unsigned high = 0xBF;
            int trail = 0;
            if (lead >= 0xC2 && lead <= 0xDF) {
                trail = 1;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                trail = 2;
                if (lead == 0xE0)
                    low = 0xA0;
                else if (lead == 0xED)
                    high = 0x9F;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                trail = 3;
                if (lead == 0xF0)
                    low = 0x90;
                else if (lead == 0xF4)
                    high = 0x8F;
            } else {
                fail("invalid UTF-8");
            }
            if (end_ - p_ <= trail)
                fail("invalid UTF-8");
            for (int i = 1; i <= trail; ++i) {
                const unsigned c = unit(p_[i]);
                if (c < low || c > high)
                    fail("invalid UTF-8");
                low = 0x80;
                high = 0xBF;
            }
            p_ += trail + 1;
        }
    }

    void scanDigits()
    {
        if (!isDigit(peek()))
            fail("invalid number");
        while (isDigit(peek()))
            ++p_;
    }

    void scanNumber()
    {
        if (peek() == '-')
            ++p_;
        if (peek() == '0')
            ++p_;
        else
            scanDigits();
        if (peek() == '.') {
            ++p_;
            scanDigits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++p_;
            if (peek() == '+' || peek() == '-')
                ++p_;
            scanDigits();
        }
    }

    void scanLiteral(std::string_view word)
    {
        if (end_ - p_ < static_cast<std::ptrdiff_t>(word.size()))
            fail("invalid literal");
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (unit(p_[i]) != static_cast<unsigned char>(word[i]))
                fail("invalid literal");
        }
        p_ += word.size();
    }

    void expectMemberName()
    {
        skipSpace();
        if (peek() != '"')
            fail("expected a member name");
        scanString();
        skipSpace();
        expect(':', "expected ':'");
    }

    // Validates and passes over one value of any shape. Open containers are
    // tracked in a heap string, not by recursion.
    void skipValue()
    {
        std::string open; // closing brackets still owed, innermost last
        for (;;) {
            skipSpace();
            switch (peek()) {
            case '{':
                ++p_;
                skipSpace();
                if (peek() == '}') {
                    ++p_;
                    break;
                }
                open.push_back('}');
                expectMemberName();
                continue;
            case '[':
                ++p_;
                skipSpace();
                if (peek() == ']') {
                    ++p_;
                    break;
                }
                open.push_back(']');
                continue;
            case '"':
                scanString();
                break;
            case 't':
                scanLiteral("true");
                break;
            case 'f':
                scanLiteral("false");
                break;
            case 'n':
                scanLiteral("null");
                break;
            default:
                scanNumber();
                break;
            }
            // A value is complete: close what it completes, then find the
            // next value or return.
            for (;;) {
                if (open.empty())
                    return;
                skipSpace();
                const unsigned c = peek();
                if (c == static_cast<unsigned char>(open.back())) {
                    ++p_;
                    open.pop_back();
                    continue;
                }
                if (c != ',')
                    fail("expected ',' or a closing bracket");
                ++p_;
                if (open.back() == '}')
                    expectMemberName();
                break;
            }
        }
    }

    const Char* const begin_;
    const Char* p_;
    const Char* const end_;
};

template <typename Char>
QString decodeEscaped(const Char* p, const Char* end)
{
    QString out;
    out.reserve(end - p);
    while (p != end) {
        const Char* run = p;
        while (p != end && unit(*p) != '\\')
            ++p;
        if constexpr (sizeof(Char) == 1)
            out.append(QString::fromUtf8(run, p - run));
        else
            out.append(QStringView(run, p - run));
        if (p == end)
            break;
        ++p; // the backslash; the reader has checked what follows
        const unsigned c = unit(*p++);
        switch (c) {
        case 'b':
            out.append(u'\b');
            break;
        case 'f':
            out.append(u'\f');
            break;
        case 'n':
            out.append(u'\n');
            break;
        case 'r':
            out.append(u'\r');
            break;
        case 't':
            out.append(u'\t');
            break;
        case 'u': {
            unsigned value = 0;
            for (int i = 0; i < 4; ++i)
                value = value << 4 | hexValue(unit(*p++));
            out.append(QChar(static_cast<char16_t>(value)));
            break;
        }
        default: // '"', '\\', '/'
            out.append(QChar(static_cast<char16_t>(c)));
            break;
        }
    }
    return out;
}

[[noreturn]] void failMember(const char* record, const char* key, qsizetype index, const char* problem)
{
    std::string message = std::string(record) + ' ';
    if (index >= 0)
        message += std::to_string(index) + ' ';
    throw FormatError(message + '"' + key + "\" " + problem);
}

bool isValidUtf8(const std::string& text)
{
    return QUtf8StringView(text).isValidUtf8();
}

} // namespace

QString toQString(const Member& member)
{
    if (member.wide) {
        const auto* units = static_cast<const char16_t*>(member.data);
        if (member.escaped)
            return decodeEscaped(units, units + member.size);
        return QString(reinterpret_cast<const QChar*>(units), member.size);
    }
    const auto* bytes = static_cast<const char*>(member.data);
    if (member.escaped)
        return decodeEscaped(bytes, bytes + member.size);
    return QString::fromUtf8(bytes, member.size);
}

DateTime toDateTime(const Member& member, DateTime::OffsetMemo* memo)
{
    if (member.escaped) {
        const QString text = toQString(member);
        const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
        return DateTime::parse(units, units + text.size(), memo);
    }
    if (member.wide) {
        const auto* units = static_cast<const char16_t*>(member.data);
        return DateTime::parse(units, units + member.size, memo);
    }
    const auto* bytes = static_cast<const char*>(member.data);
    return DateTime::parse(bytes, bytes + member.size, memo);
}

void readObjects(QStringView text, const std::string_view* keys, std::size_t keyCount, void* context,
                 ObjectSink sink)
{
    Reader<char16_t>(text.utf16(), text.utf16() + text.size()).run(keys, keyCount, context, sink);
}

void readObjects(QByteArrayView utf8, const std::string_view* keys, std::size_t keyCount, void* context,
                 ObjectSink sink)
{
    Reader<char>(utf8.data(), utf8.data() + utf8.size()).run(keys, keyCount, context, sink);
}

QString requireString(const Member& member, const char* record, const char* key, qsizetype index)
{
    if (member.kind == Member::Kind::Missing)
        failMember(record, key, index, "is missing");
    if (member.kind != Member::Kind::String)
        failMember(record, key, index, "is not a string");
    return toQString(member);
}

DateTime requireDateTime(const Member& member, const char* record, const char* key, qsizetype index,
                         DateTime::OffsetMemo* memo)
{
    if (member.kind == Member::Kind::Missing)
        failMember(record, key, index, "is missing");
    if (member.kind != Member::Kind::String)
        failMember(record, key, index, "is not a string");
    try {
        return toDateTime(member, memo);
    } catch (const FormatError& e) {
        failMember(record, key, index, e.what());
    }
}

void requireObject(const nlohmann::ordered_json& object, const char* record)
{
    if (!object.is_object())
        throw FormatError(std::string(record) + " is not an object");
}

static const std::string& requireStringValue(const nlohmann::ordered_json& object, const char* record,
                                             const char* key)
{
    const auto it = object.find(key);
    if (it == object.end())
        failMember(record, key, -1, "is missing");
    if (!it->is_string())
        failMember(record, key, -1, "is not a string");
    // A document built in memory can hold any bytes; one parsed from text
    // cannot, and both must lead to the same records.
    const auto& value = it->get_ref<const std::string&>();
    if (!isValidUtf8(value))
        failMember(record, key, -1, "is not valid UTF-8");
    return value;
}

QString requireString(const nlohmann::ordered_json& object, const char* record, const char* key)
{
    const std::string& value = requireStringValue(object, record, key);
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

DateTime requireDateTime(const nlohmann::ordered_json& object, const char* record, const char* key)
{
    const std::string& value = requireStringValue(object, record, key);
    try {
        return DateTime::parse(std::string_view(value));
    } catch (const FormatError& e) {
        failMember(record, key, -1, e.what());
    }
}

Writer::Writer(qsizetype expectedUnits)
{
    grow(std::max<qsizetype>(expectedUnits, 16));
}

void Writer::grow(qsizetype needed)
{
    capacity_ = std::max(needed, capacity_ + capacity_ / 2);
    buffer_.resize(capacity_);
    data_ = reinterpret_cast<char16_t*>(buffer_.data());
}

void Writer::ascii(std::string_view text)
{
    reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text)
        data_[size_++] = static_cast<unsigned char>(c);
}

void Writer::string(QStringView text)
{
    static constexpr char hex[] = "0123456789abcdef";
    reserve(text.size() + 2);
    data_[size_++] = u'"';
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p != end) {
        const char16_t* run = p;
        p = skipPlain(p, end);
        // Earlier escapes may have used up the room reserved for this run.
        reserve(p - run + 1);
        std::memcpy(data_ + size_, run, static_cast<std::size_t>(p - run) * sizeof(char16_t));
        size_ += p - run;
        if (p == end)
            break;
        const char16_t c = *p;
        if (c >= 0xD800) {
            reserve(2 + 1);
            if (isHighSurrogate(c) && end - p >= 2 && isLowSurrogate(p[1])) {
                data_[size_++] = p[0];
                data_[size_++] = p[1];
                p += 2;
            } else {
                // What QString::toUtf8() makes of it, so this text matches
                // the one nlohmann writes from toStdString().
                data_[size_++] = u'?';
                ++p;
            }
            continue;
        }
        ++p;
        reserve(6 + 1);
        data_[size_++] = u'\\';
        switch (c) {
        case u'"':
        case u'\\':
            data_[size_++] = c;
            break;
        case u'\b':
            data_[size_++] = u'b';
            break;
        case u'\t':
            data_[size_++] = u't';
            break;
        case u'\n':
            data_[size_++] = u'n';
            break;
        case u'\f':
            data_[size_++] = u'f';
            break;
        case u'\r':
            data_[size_++] = u'r';
            break;
        default:
            data_[size_++] = u'u';
            data_[size_++] = u'0';
            data_[size_++] = u'0';
            data_[size_++] = static_cast<char16_t>(hex[c >> 4]);
            data_[size_++] = static_cast<char16_t>(hex[c & 0xF]);
            break;
        }
    }
    data_[size_++] = u'"';
}

void Writer::dateTime(const DateTime& value)
{
    reserve(DateTime::MaxIsoLength + 2);
    data_[size_++] = u'"';
    size_ += value.writeIso(data_ + size_);
    data_[size_++] = u'"';
}

QString Writer::take()
{
    buffer_.resize(size_);
    data_ = nullptr;
    capacity_ = size_ = 0;
    return std::move(buffer_);
}

} // namespace json_codec
