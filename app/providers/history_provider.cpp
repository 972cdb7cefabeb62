/*
 * Holds the history twice, as an immutable list for readers and as a row model for views, and
 * stores it as text. Each change builds a new list, updates the model, replaces the state and then
 * writes the whole list. The model goes first so that a watcher of stateChanged finds both alike.
 * The invokable methods start the same coroutines without waiting for them.
 */
#include "history_provider.h"

#include "detached_operation.h"
#include "format_error.h"
#include "pending_writes.h"

using namespace Qt::StringLiterals;

namespace {
const QString historyKey = u"vantel-history"_s;
} // namespace

const Provider<HistoryNotifier> historyProvider{[](ProviderScope& scope) {
    return new HistoryNotifier(scope.read(pendingWritesProvider), [&scope] { return scope.nowMicros(); });
}};

HistoryNotifier::HistoryNotifier(PendingWrites& writes, std::function<qint64()> clock)
    : stored_(writes, historyKey)
    , clock_(std::move(clock))
    , state_(std::make_shared<const HistoryItemList>())
    , model_(this) {}

QCoro::Task<> HistoryNotifier::load() {
    // With nothing stored, the empty list from the constructor stays and no one is notified.
    const std::optional<QString> stored = co_await stored_.read();
    if (!stored)
        co_return;
    HistoryItemList items;
    try {
        items = HistoryItem::listFromJson(*stored);
    } catch (const FormatError&) {
        // The read threw before `items` was assigned, so the history goes on empty while the
        // unreadable text is handed over to be kept.
        stored_.keepUnreadable(*stored);
    }
    // The rows are copied out before the next line moves the list away. Both lines replace
    // everything held so far, so load() belongs before the first change.
    model_.resetRows({items.cbegin(), items.cend()});
    replaceState(state_, std::make_shared<const HistoryItemList>(std::move(items)));
}

QCoro::Task<> HistoryNotifier::complete(TaskPtr task) {
    if (!task)
        co_return;
    // Taken before any suspension, so a slow write does not shift the completion time.
    const DateTime completedAt{clock_(), false};
    HistoryItemList next;
    next.reserve(state_->size() + 1);
    next.append(
        std::make_shared<const HistoryItem>(HistoryItem{task->id, task->text, task->createdAt, completedAt}));
    next.append(*state_);
    // Row 0 matches the front of the new list, keeping the newest first.
    model_.insertRecord(0, next.first());
    replaceState(state_, std::make_shared<const HistoryItemList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> HistoryNotifier::remove(QString id) {
    HistoryItemList next = *state_;
    // An unknown id leaves the rows alone, yet the list is still a new object, so watchers are
    // notified and the same text is written again.
    if (const int row = RecordListModel::rowOfId(next, id); row >= 0) {
        next.remove(row);
        model_.removeRecord(row);
    }
    replaceState(state_, std::make_shared<const HistoryItemList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> HistoryNotifier::clearAll() {
    model_.removeAllRecords();
    replaceState(state_, std::make_shared<const HistoryItemList>());
    co_await _persist();
}

QCoro::Task<> HistoryNotifier::_persist() {
    // The text is made before the suspension, so it holds the list as it stood at the call; a
    // later change writes its own.
    const QString text = HistoryItem::listToJson(*state_);
    co_await stored_.write(text);
}

void HistoryNotifier::completeTask(const TaskRef& task) {
    detach(complete(task.task), "HistoryNotifier.complete");
}
void HistoryNotifier::deleteItem(const QString& id) {
    detach(remove(id), "HistoryNotifier.delete");
}
void HistoryNotifier::clearHistory() {
    detach(clearAll(), "HistoryNotifier.clearAll");
}
