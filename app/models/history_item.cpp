#include "history_item.h"

#include "json_codec.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> Keys{"id", "text", "createdAt", "completedAt"};

template <typename Text>
HistoryItemList readList(Text stored)
{
    using json_codec::Member;
    HistoryItemList items;
    DateTime::OffsetMemo memo;
    json_codec::readObjects(stored, Keys, [&items, &memo](const Member* m, qsizetype index) {
        items.append(std::make_shared<HistoryItem>(HistoryItem{
            json_codec::requireString(m[0], "history item", "id", index),
            json_codec::requireString(m[1], "history item", "text", index),
            json_codec::requireDateTime(m[2], "history item", "createdAt", index, &memo),
            json_codec::requireDateTime(m[3], "history item", "completedAt", index, &memo),
        }));
    });
    return items;
}

std::string isoText(const DateTime& value)
{
    char buffer[DateTime::MaxIsoLength];
    return std::string(buffer, static_cast<std::size_t>(value.writeIso(buffer)));
}

} // namespace

HistoryItemPtr HistoryItem::fromJson(const nlohmann::ordered_json& object)
{
    json_codec::requireObject(object, "history item");
    return std::make_shared<HistoryItem>(HistoryItem{
        json_codec::requireString(object, "history item", "id"),
        json_codec::requireString(object, "history item", "text"),
        json_codec::requireDateTime(object, "history item", "createdAt"),
        json_codec::requireDateTime(object, "history item", "completedAt"),
    });
}

nlohmann::ordered_json HistoryItem::toJson() const
{
    auto object = nlohmann::ordered_json::object();
    object["id"] = id.toStdString();
    object["text"] = text.toStdString();
    object["createdAt"] = isoText(createdAt);
    object["completedAt"] = isoText(completedAt);
    return object;
}

HistoryItemList HistoryItem::listFromJson(const QString& stored)
{
    return readList(QStringView(stored));
}

HistoryItemList HistoryItem::listFromUtf8(QByteArrayView stored)
{
    return readList(stored);
}

QString HistoryItem::listToJson(const HistoryItemList& items)
{
    qsizetype expected = 2;
    for (const HistoryItemPtr& item : items) {
        if (item)
            expected += item->id.size() + item->text.size() + 52 + 2 * DateTime::MaxIsoLength;
    }
    json_codec::Writer out(expected);
    out.ascii("[");
    bool first = true;
    for (const HistoryItemPtr& item : items) {
        if (!item)
            continue;
        out.ascii(first ? "{\"id\":" : ",{\"id\":");
        first = false;
        out.string(item->id);
        out.ascii(",\"text\":");
        out.string(item->text);
        out.ascii(",\"createdAt\":");
        out.dateTime(item->createdAt);
        out.ascii(",\"completedAt\":");
        out.dateTime(item->completedAt);
        out.ascii("}");
    }
    out.ascii("]");
    return out.take();
}
