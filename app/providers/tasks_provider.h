#pragma once

#include "history_item.h"
#include "notifier.h"
#include "provider_scope.h"
#include "record_list_model.h"
#include "stored_text.h"
#include "task.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class Preferences;

using TaskListPtr = std::shared_ptr<const TaskList>;
using HistoryListPtr = std::shared_ptr<const HistoryItemList>;

// A task as QML hands it from a task row to the history store: the record itself, so its
// id and creation time cross over unchanged.
struct TaskRef {
    Q_GADGET
    QML_NAMED_ELEMENT(taskRef)
    QML_UNCREATABLE("Task rows hand these out")
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(QString text READ text)
public:
    TaskPtr task;

    QString id() const { return task ? task->id : QString(); }
    QString text() const { return task ? task->text : QString(); }
};

// The open tasks for views, in list order.
class TaskListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TasksNotifier.tasks")
public:
    enum Role { TaskIdRole = Qt::UserRole + 1, TextRole, TaskRole };

    using RecordListModel::RecordListModel;
    void show(const TaskList& tasks);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// The completed tasks for views, newest first, with the completion day as the view shows it.
class HistoryListModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HistoryNotifier.items")
public:
    enum Role { ItemIdRole = Qt::UserRole + 1, TextRole, DateTextRole };

    using RecordListModel::RecordListModel;
    void show(const HistoryItemList& items);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "MMM d" in American English, from the value's own calendar fields: "Jun 5", "Dec 14".
    static QString dateText(const DateTime& value);
};

// The open to-do list, top first, kept under "vantel-tasks".
class TasksNotifier : public Notifier {
    Q_OBJECT
    Q_PROPERTY(TaskListModel* tasks READ tasks CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    // `clock`: microseconds since the epoch, for new ids and creation times.
    TasksNotifier(Preferences& preferences, std::function<qint64()> clock);

    const TaskListPtr& state() const { return state_; }
    TaskListModel* tasks() { return &model_; }
    int count() const { return int(state_->size()); }

    // Each operation changes the state before its first suspension and completes when its
    // write is done; a failed write is left to the caller (it fails the returned task).
    QCoro::Task<> load();
    QCoro::Task<> add(QString text);
    QCoro::Task<> remove(QString id); // the store's "delete"
    // `newIndex` is the final index in the list without the moved task. Indices outside the
    // list change nothing and write nothing.
    QCoro::Task<> reorder(int oldIndex, int newIndex);
    QCoro::Task<> _persist();

    // For views, which never wait: a failed write ends in one debug-log line.
    Q_INVOKABLE void addTask(const QString& text);
    Q_INVOKABLE void deleteTask(const QString& id);
    Q_INVOKABLE void reorderTask(int oldIndex, int newIndex);

private:
    void setState(TaskListPtr next);

    StoredText stored_;
    std::function<qint64()> clock_;
    TaskListPtr state_;
    TaskListModel model_;
};

// The completed tasks, newest first, kept under "vantel-history". Knows nothing of the task
// list: taking a completed task off it is the caller's job.
class HistoryNotifier : public Notifier {
    Q_OBJECT
    Q_PROPERTY(HistoryListModel* items READ items CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    HistoryNotifier(Preferences& preferences, std::function<qint64()> clock);

    const HistoryListPtr& state() const { return state_; }
    HistoryListModel* items() { return &model_; }
    int count() const { return int(state_->size()); }

    QCoro::Task<> load();
    QCoro::Task<> complete(TaskPtr task);
    QCoro::Task<> remove(QString id); // the store's "delete"
    QCoro::Task<> clearAll();
    QCoro::Task<> _persist();

    Q_INVOKABLE void completeTask(const TaskRef& task);
    Q_INVOKABLE void deleteItem(const QString& id);
    Q_INVOKABLE void clearHistory();

private:
    void setState(HistoryListPtr next);

    StoredText stored_;
    std::function<qint64()> clock_;
    HistoryListPtr state_;
    HistoryListModel model_;
};

extern const Provider<TasksNotifier> tasksProvider;
extern const Provider<HistoryNotifier> historyProvider;

struct TasksNotifierForeign {
    Q_GADGET
    QML_FOREIGN(TasksNotifier)
    QML_NAMED_ELEMENT(TasksNotifier)
    QML_SINGLETON
public:
    static TasksNotifier* create(QQmlEngine* engine, QJSEngine*) { return qmlSingleton(engine, tasksProvider); }
};

struct HistoryNotifierForeign {
    Q_GADGET
    QML_FOREIGN(HistoryNotifier)
    QML_NAMED_ELEMENT(HistoryNotifier)
    QML_SINGLETON
public:
    static HistoryNotifier* create(QQmlEngine* engine, QJSEngine*) { return qmlSingleton(engine, historyProvider); }
};
