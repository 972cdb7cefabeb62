/*
 * Turns a finished countdown into one line of JSON and back, and reads a whole record leniently.
 * The file's bytes go to readFocusRecord, which cuts them at line feeds and hands each piece to
 * fromLine. A piece that fails there is dropped, so a damaged line costs only itself.
 */
#include "focus_session.h"

#include "format_error.h"
#include "json_codec.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
constexpr const char* record = "focus session";
} // namespace

QByteArray FocusSession::toLine() const {
    auto object = json_codec::objectWithRoom(4);
    object["start"] = json_codec::isoText(start);
    object["end"] = json_codec::isoText(end);
    object["minutes"] = minutes;
    object["task"] = task.toStdString();
    // A task text is the user's own: whatever it holds stays on this one line, escaped.
    std::string line = object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    line += '\n';
    return QByteArray::fromStdString(line);
}

std::optional<FocusSession> FocusSession::fromLine(QByteArrayView line, DateTime::OffsetMemo* memo) {
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below turns away.
    const auto object = nlohmann::ordered_json::parse(line.begin(), line.end(), nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    const auto minutes = object.find("minutes");
    // The type is tested before the range, so 25.0 or "25" is refused, and the limit of 1440 keeps
    // the later conversion to int from overflowing.
    if (minutes == object.end() || !minutes->is_number_integer() || *minutes < 1 || *minutes > 24 * 60)
        return std::nullopt;
    try {
        return FocusSession{json_codec::requireDateTime(object, record, "start", memo),
                            json_codec::requireDateTime(object, record, "end", memo), minutes->get<int>(),
                            json_codec::requireString(object, record, "task")};
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

QList<FocusSession> readFocusRecord(QByteArrayView contents) {
    QList<FocusSession> sessions;
    // Shared by the whole batch, so neighbouring local times reuse one offset lookup.
    DateTime::OffsetMemo memo;
    qsizetype from = 0;
    while (from < contents.size()) {
        qsizetype to = contents.indexOf('\n', from);
        if (to < 0)
            to = contents.size();
        if (const std::optional<FocusSession> session =
                FocusSession::fromLine(contents.sliced(from, to - from), &memo))
            sessions.append(*session);
        // Steps over the line feed; after a last line without one this lands past the end, which
        // also stops the loop.
        from = to + 1;
    }
    return sessions;
}

QList<FocusSession> readFocusRecordFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readFocusRecord(file.readAll());
}

QString focusRecordPath() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(u"vantel/focus-record.jsonl"_s);
}
