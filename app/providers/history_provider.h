/*
 * Declares the store of completed tasks and its QML singleton. C++ callers can await the
 * coroutines and see their failures, while QML calls the invokable methods, which return at once.
 * Views take rows from the model and the count from the state.
 */
#pragma once

#include "history_item.h"
#include "history_list_model.h"
#include "notifier.h"
#include "provider_scope.h"
#include "stored_text.h"
#include "task.h"
#include "task_ref.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class PendingWrites;

using HistoryListPtr = std::shared_ptr<const HistoryItemList>;

// The completed tasks, newest first, kept under "vantel-history". Knows nothing of the task
// list: taking a completed task off it is the caller's job.
class HistoryNotifier : public Notifier {
    Q_OBJECT
    Q_PROPERTY(HistoryListModel* items READ items CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    HistoryNotifier(PendingWrites& writes, std::function<qint64()> clock);

    // The reference follows every replacement; copy the pointer to hold on to one list.
    const HistoryListPtr& state() const { return state_; }
    HistoryListModel* items() { return &model_; }
    int count() const { return int(state_->size()); }

    QCoro::Task<> load();
    // Parameters are taken by value because a coroutine may still use them after its caller has
    // gone on.
    QCoro::Task<> complete(TaskPtr task);
    QCoro::Task<> remove(QString id); // the store's "delete"
    QCoro::Task<> clearAll();
    // Writes the whole current list, so the state must be replaced before it is called.
    QCoro::Task<> _persist();

    Q_INVOKABLE void completeTask(const TaskRef& task);
    Q_INVOKABLE void deleteItem(const QString& id);
    Q_INVOKABLE void clearHistory();

private:
    StoredText stored_;
    std::function<qint64()> clock_;
    // Never null: it starts as an empty list, and each replacement is a new one, so it is read
    // without a check.
    HistoryListPtr state_;
    // Mirrors state_ row for row; whatever changes one must change the other.
    HistoryListModel model_;
};

extern const Provider<HistoryNotifier> historyProvider;

struct HistoryNotifierForeign {
    Q_GADGET
    QML_FOREIGN(HistoryNotifier)
    QML_NAMED_ELEMENT(HistoryNotifier)
    QML_SINGLETON
public:
    static HistoryNotifier* create(QQmlEngine* engine, QJSEngine*) {
        // The object comes from the provider, not from a constructor call here.
        return qmlSingleton(engine, historyProvider);
    }
};
