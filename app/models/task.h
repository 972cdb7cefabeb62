#pragma once

#include "date_time.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

struct Task;
using TaskPtr = std::shared_ptr<const Task>;
using TaskList = QList<TaskPtr>;

// An open to-do entry.
struct Task {
    QString id;
    QString text;
    DateTime createdAt;

    // Stored form: [{"id":"…","text":"…","createdAt":"…"},…], compact.
    // Readers are all-or-nothing and throw FormatError; unknown keys are
    // ignored and not written back.
    static TaskPtr fromJson(const nlohmann::ordered_json& object, DateTime::OffsetMemo* memo = nullptr);
    nlohmann::ordered_json toJson() const;
    static TaskList listFromJson(const QString& stored);
    // Same, straight from the file's bytes, so invalid UTF-8 is refused
    // rather than silently replaced by a decoder.
    static TaskList listFromUtf8(QByteArrayView stored);
    static QString listToJson(const TaskList& tasks); // null entries are skipped
};
