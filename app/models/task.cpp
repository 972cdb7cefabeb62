#include "task.h"

#include "json_codec.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> Keys{"id", "text", "createdAt"};

template <typename Text>
TaskList readList(Text stored)
{
    using json_codec::Member;
    TaskList tasks;
    DateTime::OffsetMemo memo;
    json_codec::readObjects(stored, Keys, [&tasks, &memo](const Member* m, qsizetype index) {
        tasks.append(std::make_shared<Task>(Task{
            json_codec::requireString(m[0], "task", "id", index),
            json_codec::requireString(m[1], "task", "text", index),
            json_codec::requireDateTime(m[2], "task", "createdAt", index, &memo),
        }));
    });
    return tasks;
}

} // namespace

TaskPtr Task::fromJson(const nlohmann::ordered_json& object)
{
    json_codec::requireObject(object, "task");
    return std::make_shared<Task>(Task{
        json_codec::requireString(object, "task", "id"),
        json_codec::requireString(object, "task", "text"),
        json_codec::requireDateTime(object, "task", "createdAt"),
    });
}

nlohmann::ordered_json Task::toJson() const
{
    char date[DateTime::MaxIsoLength];
    auto object = nlohmann::ordered_json::object();
    object["id"] = id.toStdString();
    object["text"] = text.toStdString();
    object["createdAt"] = std::string(date, static_cast<std::size_t>(createdAt.writeIso(date)));
    return object;
}

TaskList Task::listFromJson(const QString& stored)
{
    return readList(QStringView(stored));
}

TaskList Task::listFromUtf8(QByteArrayView stored)
{
    return readList(stored);
}

QString Task::listToJson(const TaskList& tasks)
{
    qsizetype expected = 2;
    for (const TaskPtr& task : tasks) {
        if (task)
            expected += task->id.size() + task->text.size() + 36 + DateTime::MaxIsoLength;
    }
    json_codec::Writer out(expected);
    out.ascii("[");
    bool first = true;
    for (const TaskPtr& task : tasks) {
        if (!task)
            continue;
        out.ascii(first ? "{\"id\":" : ",{\"id\":");
        first = false;
        out.string(task->id);
        out.ascii(",\"text\":");
        out.string(task->text);
        out.ascii(",\"createdAt\":");
        out.dateTime(task->createdAt);
        out.ascii("}");
    }
    out.ascii("]");
    return out.take();
}
