#pragma once

#include "date_time.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

struct HistoryItem;
using HistoryItemPtr = std::shared_ptr<const HistoryItem>;
using HistoryItemList = QList<HistoryItemPtr>;

// A finished to-do entry.
struct HistoryItem {
    QString id;
    QString text;
    DateTime createdAt;
    DateTime completedAt;

    // Stored form: [{"id":"…","text":"…","createdAt":"…","completedAt":"…"},…],
    // compact; reading as for Task.
    static HistoryItemPtr fromJson(const nlohmann::ordered_json& object, DateTime::OffsetMemo* memo = nullptr);
    nlohmann::ordered_json toJson() const;
    static HistoryItemList listFromJson(const QString& stored);
    static HistoryItemList listFromUtf8(QByteArrayView stored);
    static QString listToJson(const HistoryItemList& items); // null entries are skipped
};
