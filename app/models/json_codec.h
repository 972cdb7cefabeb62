#pragma once

// Shared machinery of the record codecs; not for use outside app/models.
//
// The stored lists are flat (an array of objects whose members of interest
// are strings), so a strict JSON reader made for that shape reads them
// several times faster than building a generic document first, and it keeps
// its nesting on the heap, so no input can exhaust the stack. The writer
// produces byte for byte what nlohmann's compact dump() produces.

#include "date_time.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <string_view>

namespace json_codec {

// One member value as found in the text; strings stay undecoded until the
// whole object has been read, so a key given twice costs nothing extra.
struct Member {
    enum class Kind : unsigned char { Missing, String, Null, Other };
    Kind kind = Kind::Missing;
    bool escaped = false; // contains backslash escapes
    bool wide = false;    // UTF-16 units rather than UTF-8 bytes
    const void* data = nullptr;
    qsizetype size = 0;   // in code units, quotes excluded
};

QString toQString(const Member& member); // member.kind must be String
DateTime toDateTime(const Member& member, DateTime::OffsetMemo* memo = nullptr); // throws FormatError

using ObjectSink = void (*)(void* context, const Member* members, qsizetype index);

// Reads a JSON array of objects and hands each object to the sink with one
// Member per wanted key (the last occurrence wins, as in any JSON object;
// other keys are validated and skipped). Throws FormatError on anything that
// is not valid JSON or not an array of objects. At most MaxKeys keys.
constexpr std::size_t MaxKeys = 8;
void readObjects(QStringView text, const std::string_view* keys, std::size_t keyCount, void* context,
                 ObjectSink sink);
void readObjects(QByteArrayView utf8, const std::string_view* keys, std::size_t keyCount, void* context,
                 ObjectSink sink);

template <typename Text, std::size_t N, typename Fn>
void readObjects(Text text, const std::array<std::string_view, N>& keys, Fn fn)
{
    static_assert(N <= MaxKeys);
    readObjects(text, keys.data(), N, &fn, [](void* context, const Member* members, qsizetype index) {
        (*static_cast<Fn*>(context))(members, index);
    });
}

// Helpers for the per-record readers; they name the record and key in the
// error so a broken store can be diagnosed from the log.
QString requireString(const Member& member, const char* record, const char* key, qsizetype index);
DateTime requireDateTime(const Member& member, const char* record, const char* key, qsizetype index,
                         DateTime::OffsetMemo* memo);
QString requireString(const nlohmann::ordered_json& object, const char* record, const char* key);
DateTime requireDateTime(const nlohmann::ordered_json& object, const char* record, const char* key);
void requireObject(const nlohmann::ordered_json& object, const char* record);

// Compact JSON text built straight into UTF-16.
class Writer {
public:
    explicit Writer(qsizetype expectedUnits);

    void ascii(std::string_view text); // copied as is: punctuation and keys
    void string(QStringView text);     // quoted, escaped
    void dateTime(const DateTime& value); // quoted ISO text
    QString take();

private:
    void reserve(qsizetype more)
    {
        if (size_ + more > capacity_)
            grow(size_ + more);
    }
    void grow(qsizetype needed);

    QString buffer_;
    char16_t* data_ = nullptr;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
};

} // namespace json_codec
