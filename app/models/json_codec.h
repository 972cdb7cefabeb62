#pragma once

// Shared machinery of the record codecs; not for use outside app/models.

#include "date_time.h"

#include <nlohmann/json.hpp>

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <span>
#include <string>
#include <string_view>

namespace json_codec {

// Parses a stored list: a JSON array of objects. Of each object only the
// members named in `keys` are kept; all others are checked and dropped as
// they are read, so an unknown member, however large or deeply nested,
// builds nothing. Throws FormatError on anything that is not valid JSON or
// not an array of objects.
nlohmann::ordered_json parseList(QByteArrayView utf8, std::span<const std::string_view> keys);
// Same for text already decoded; an unpaired surrogate is refused, as the
// bytes it came from would have been.
nlohmann::ordered_json parseList(QStringView text, std::span<const std::string_view> keys);

// An empty object with room for `members` members, which then need no
// regrowing: lists are read and written thousands of records at a time.
nlohmann::ordered_json objectWithRoom(std::size_t members);

// The compact stored form of the records, null entries skipped.
template <typename List> QString writeList(const List& records) {
    auto array = nlohmann::ordered_json::array();
    array.get_ref<nlohmann::ordered_json::array_t&>().reserve(static_cast<std::size_t>(records.size()));
    for (const auto& record : records) {
        if (record)
            array.push_back(record->toJson());
    }
    return QString::fromStdString(array.dump());
}

// Helpers for the per-record readers; they name the record and key in the
// error so a broken store can be diagnosed from the log.
void requireObject(const nlohmann::ordered_json& object, const char* record);
QString requireString(const nlohmann::ordered_json& object, const char* record, const char* key);
DateTime requireDateTime(const nlohmann::ordered_json& object, const char* record, const char* key,
                         DateTime::OffsetMemo* memo = nullptr);
std::string isoText(const DateTime& value);

} // namespace json_codec
