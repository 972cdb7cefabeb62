/*
 * Turns stored JSON text into a pared-down array and gives the record readers checked access to
 * its members. parseList() drives a ListReader through the SAX parser; its callbacks build the
 * array and throw FormatError themselves. The require functions then look at one member at a time,
 * and a refused member goes through failMember(), so the message names record and key. Errors from
 * parseList() arise before any record is built and speak only of the stored list.
 */
#include "json_codec.h"

#include "format_error.h"

#include <algorithm>
#include <string>
#include <utility>

namespace json_codec {

namespace {

using Json = nlohmann::ordered_json;

// For "task", "createdAt" and "is missing" the message is: task "createdAt" is missing. Being
// noreturn, it lets requireDateTime() end in a catch block without returning a value.
[[noreturn]] void failMember(const char* record, const char* key, const char* problem) {
    throw FormatError(std::string(record) + " \"" + key + "\" " + problem);
}

// The result refers into the object, so it holds only while the object lives unchanged.
const std::string& requireStringValue(const Json& object, const char* record, const char* key) {
    const auto it = object.find(key);
    if (it == object.end())
        failMember(record, key, "is missing");
    if (!it->is_string())
        failMember(record, key, "is not a string");
    // A document built in memory can hold any bytes; one parsed from text
    // cannot, and both must lead to the same records.
    const auto& value = it->get_ref<const std::string&>();
    if (!QUtf8StringView(value).isValidUtf8())
        failMember(record, key, "is not valid UTF-8");
    return value;
}

// Builds each element of the list with only the wanted members; every other
// value is passed over with a count of open brackets, so nesting costs
// neither stack nor memory here.
class ListReader {
public:
    explicit ListReader(std::span<const std::string_view> keys)
        : keys_(keys) {}

    Json take() { return std::move(list_); }

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(Json::number_integer_t v) { return value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return value(v); }
    // Copied, not moved: the parser keeps reusing its buffer, grown to size.
    bool string(Json::string_t& v) { return value(std::as_const(v)); }
    bool binary(Json::binary_t&) { return value(nullptr); } // never produced by a text parser

    bool start_object(std::size_t) {
        if (depth_ == 0)
            throw FormatError("stored list: top level is not an array");
        if (depth_ == 1)
            element_ = objectWithRoom(keys_.size());
        else if (depth_ == 2 && wanted_)
            element_[key_] = Json::object(); // its members do not matter: it is no string
        ++depth_;
        return true;
    }

    // Keys deeper than an element's own members leave wanted_ alone. In [{"x":{"id":1},"id":"a"}]
    // the inner id arrives at depth 3 and is ignored, while the outer one arrives at depth 2 and
    // stores "a". If a key is repeated, its last value wins.
    bool key(Json::string_t& name) {
        if (depth_ == 2) {
            wanted_ = std::ranges::find(keys_, name) != keys_.end();
            if (wanted_)
                key_ = std::move(name);
        }
        return true;
    }

    // Dropping to depth 1 means a list element has closed; a nested object drops to 2 or more. The
    // moved-from element_ is replaced by the next start_object().
    bool end_object() {
        if (--depth_ == 1)
            list_.push_back(std::move(element_));
        return true;
    }

    bool start_array(std::size_t) {
        if (depth_ == 1)
            throw FormatError("stored list: element is not an object");
        // The empty array is a placeholder that makes the readers report a wrong type instead of a
        // missing member.
        if (depth_ == 2 && wanted_)
            element_[key_] = Json::array();
        ++depth_;
        return true;
    }

    bool end_array() {
        --depth_;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        throw FormatError(std::string("stored list: ") + e.what());
    }

private:
    template <typename Value> bool value(Value&& v) {
        if (depth_ == 0)
            throw FormatError("stored list: top level is not an array");
        if (depth_ == 1)
            throw FormatError("stored list: element is not an object");
        if (depth_ == 2 && wanted_)
            element_[key_] = std::forward<Value>(v);
        return true;
    }

    std::span<const std::string_view> keys_;
    Json list_ = Json::array();
    Json element_;
    std::string key_;
    bool wanted_ = false;
    // 0 is outside the list, 1 between elements, 2 among an element's members, 3 and up inside a
    // member's value.
    std::size_t depth_ = 0; // brackets open
};

} // namespace

Json parseList(QByteArrayView utf8, std::span<const std::string_view> keys) {
    ListReader reader(keys);
    // The returned flag carries no news: the callbacks either return true or throw, parse_error()
    // included.
    Json::sax_parse(utf8.begin(), utf8.end(), &reader);
    return reader.take();
}

Json parseList(QStringView text, std::span<const std::string_view> keys) {
    // This has to come before toUtf8(), which would put a replacement character in place of a lone
    // surrogate and so hide it from the parser.
    if (!text.isValidUtf16())
        throw FormatError("stored list: unpaired surrogate");
    return parseList(QByteArrayView(text.toUtf8()), keys);
}

Json objectWithRoom(std::size_t members) {
    auto object = Json::object();
    // The object type of ordered_json is a vector of pairs, hence reserve(); it keeps insertion
    // order, so toJson() decides the member order of the stored text.
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

void requireObject(const Json& object, const char* record) {
    if (!object.is_object())
        throw FormatError(std::string(record) + " is not an object");
}

QString requireString(const Json& object, const char* record, const char* key) {
    const std::string& value = requireStringValue(object, record, key);
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

DateTime requireDateTime(const Json& object, const char* record, const char* key,
                         DateTime::OffsetMemo* memo) {
    const std::string& value = requireStringValue(object, record, key);
    try {
        return DateTime::parse(value.data(), value.data() + value.size(), memo);
    } catch (const FormatError& e) {
        failMember(record, key, e.what());
    }
}

std::string isoText(const DateTime& value) {
    char buffer[DateTime::MaxIsoLength];
    return std::string(buffer, static_cast<std::size_t>(value.writeIso(buffer)));
}

} // namespace json_codec
