/*
 * Answers views role by role from the shared task record of a row; an index outside the rows gives
 * an empty QVariant.
 */
#include "task_list_model.h"

#include "task_ref.h"

QVariant TaskListModel::data(const QModelIndex& index, int role) const {
    const TaskPtr task = recordAt<Task>(index);
    if (!task)
        return {};
    switch (role) {
    case TaskIdRole:
        return task->id;
    case Qt::DisplayRole:
    case TextRole:
        return task->text;
    case TaskRole:
        return QVariant::fromValue(TaskRef{task});
    }
    return {};
}

QHash<int, QByteArray> TaskListModel::roleNames() const {
    // These replace Qt's default names, so delegates read "text", not "display".
    return {{TaskIdRole, "taskId"}, {TextRole, "text"}, {TaskRole, "task"}};
}
