#pragma once

#include "date_time.h"
#include "history_item.h"
#include "record_list_model.h"

#include <QtQml/qqmlregistration.h>

// The completed tasks for views, newest first, with the completion day as the view shows it.
class HistoryListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HistoryNotifier.items")
public:
    enum Role { ItemIdRole = Qt::UserRole + 1, TextRole, DateTextRole };

    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The day in the shown language's short form, from the value's own calendar fields: "Jun 5",
    // "5. Juni".
    static QString dateText(const DateTime& value);
};
