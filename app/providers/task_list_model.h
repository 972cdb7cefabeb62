/*
 * Presents the base class's untyped records as tasks; the rows must hold nothing else, because the
 * cast to Task is unchecked.
 */
#pragma once

#include "record_list_model.h"
#include "task.h"

#include <QtQml/qqmlregistration.h>

// The open tasks for views, in list order.
class TaskListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TasksNotifier.tasks")
public:
    // Starts past Qt::UserRole to stay clear of Qt's own roles.
    enum Role { TaskIdRole = Qt::UserRole + 1, TextRole, TaskRole };

    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
