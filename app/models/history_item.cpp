/*
 * Converts finished entries between records and their stored JSON text. Both list readers let
 * parseList() cut each element down to the wanted keys, then build the records through fromJson();
 * the first bad element throws, so no partial list comes out. Writing runs the other way, with
 * writeList() calling toJson() on the records.
 */
#include "history_item.h"

#include "json_codec.h"

#include <array>
#include <string_view>

namespace {

// A member that fromJson() requires must also be listed here: parseList() drops unlisted ones, and
// the read would fail with "is missing".
constexpr std::array<std::string_view, 4> Keys{"id", "text", "createdAt", "completedAt"};

HistoryItemList readList(const nlohmann::ordered_json& list) {
    HistoryItemList items;
    items.reserve(static_cast<qsizetype>(list.size()));
    // One memo serves both dates of all records and ends with the batch.
    DateTime::OffsetMemo memo;
    for (const auto& object : list)
        items.append(HistoryItem::fromJson(object, &memo));
    return items;
}

} // namespace

HistoryItemPtr HistoryItem::fromJson(const nlohmann::ordered_json& object, DateTime::OffsetMemo* memo) {
    json_codec::requireObject(object, "history item");
    return std::make_shared<HistoryItem>(HistoryItem{
        json_codec::requireString(object, "history item", "id"),
        json_codec::requireString(object, "history item", "text"),
        json_codec::requireDateTime(object, "history item", "createdAt", memo),
        json_codec::requireDateTime(object, "history item", "completedAt", memo),
    });
}

nlohmann::ordered_json HistoryItem::toJson() const {
    auto object = json_codec::objectWithRoom(4);
    object["id"] = id.toStdString();
    object["text"] = text.toStdString();
    object["createdAt"] = json_codec::isoText(createdAt);
    object["completedAt"] = json_codec::isoText(completedAt);
    return object;
}

HistoryItemList HistoryItem::listFromJson(const QString& stored) {
    return readList(json_codec::parseList(QStringView(stored), Keys));
}

HistoryItemList HistoryItem::listFromUtf8(QByteArrayView stored) {
    return readList(json_codec::parseList(stored, Keys));
}

QString HistoryItem::listToJson(const HistoryItemList& items) {
    return json_codec::writeList(items);
}
