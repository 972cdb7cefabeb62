#pragma once

#include "notifier.h"
#include "provider_scope.h"
#include "stored_text.h"
#include "task.h"
#include "task_list_model.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class PendingWrites;

using TaskListPtr = std::shared_ptr<const TaskList>;

// The open to-do list, top first, kept under "vantel-tasks".
class TasksNotifier : public Notifier {
    Q_OBJECT
    Q_PROPERTY(TaskListModel* tasks READ tasks CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    // `clock`: microseconds since the epoch, for new ids and creation times.
    TasksNotifier(PendingWrites& writes, std::function<qint64()> clock);

    const TaskListPtr& state() const { return state_; }
    TaskListModel* tasks() { return &model_; }
    int count() const { return int(state_->size()); }

    // Each operation changes the state before its first suspension and completes when its
    // write is done; a failed write is left to the caller (it fails the returned task). The
    // model is told the change first, so views reading it on the change signal see the new rows.
    QCoro::Task<> load();
    QCoro::Task<> add(QString text);
    QCoro::Task<> remove(QString id); // the store's "delete"
    // `newIndex` is the final index in the list without the moved task. Indices outside the
    // list change nothing and write nothing.
    QCoro::Task<> reorder(int oldIndex, int newIndex);
    QCoro::Task<> _persist();

    // For views, which never wait: a failed write ends in one warning.
    Q_INVOKABLE void addTask(const QString& text);
    Q_INVOKABLE void deleteTask(const QString& id);
    Q_INVOKABLE void reorderTask(int oldIndex, int newIndex);

private:
    StoredText stored_;
    std::function<qint64()> clock_;
    TaskListPtr state_;
    TaskListModel model_;
};

extern const Provider<TasksNotifier> tasksProvider;

struct TasksNotifierForeign {
    Q_GADGET
    QML_FOREIGN(TasksNotifier)
    QML_NAMED_ELEMENT(TasksNotifier)
    QML_SINGLETON
public:
    static TasksNotifier* create(QQmlEngine* engine, QJSEngine*) {
        return qmlSingleton(engine, tasksProvider);
    }
};
