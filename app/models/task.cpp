/*
 * Converts open entries between records and their stored JSON text. The two list readers differ
 * only in the input they hand to parseList(); readList() then builds the records through
 * fromJson(), and one exception abandons the whole list. listToJson() relies on writeList(), which
 * calls toJson() on the records.
 */
#include "task.h"

#include "json_codec.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> Keys{"id", "text", "createdAt"};

TaskList readList(const nlohmann::ordered_json& list) {
    TaskList tasks;
    tasks.reserve(static_cast<qsizetype>(list.size()));
    DateTime::OffsetMemo memo;
    for (const auto& object : list)
        tasks.append(Task::fromJson(object, &memo));
    return tasks;
}

} // namespace

// The initializers follow the field order of Task and run in that order, so with several bad
// members the first one is reported.
TaskPtr Task::fromJson(const nlohmann::ordered_json& object, DateTime::OffsetMemo* memo) {
    json_codec::requireObject(object, "task");
    return std::make_shared<Task>(Task{
        json_codec::requireString(object, "task", "id"),
        json_codec::requireString(object, "task", "text"),
        json_codec::requireDateTime(object, "task", "createdAt", memo),
    });
}

nlohmann::ordered_json Task::toJson() const {
    auto object = json_codec::objectWithRoom(3);
    object["id"] = id.toStdString();
    object["text"] = text.toStdString();
    object["createdAt"] = json_codec::isoText(createdAt);
    return object;
}

TaskList Task::listFromJson(const QString& stored) {
    return readList(json_codec::parseList(QStringView(stored), Keys));
}

TaskList Task::listFromUtf8(QByteArrayView stored) {
    return readList(json_codec::parseList(stored, Keys));
}

QString Task::listToJson(const TaskList& tasks) {
    return json_codec::writeList(tasks);
}
