/*
 * Keeps the open tasks twice: as an immutable list in state_, which is what gets stored, and as
 * rows of model_ for views. A change builds a new list, makes the same edit on the model, replaces
 * the state and then writes the whole list. Both must hold the same order, since row numbers found
 * in the list are used on the model. addTask, deleteTask and reorderTask start this work without
 * waiting for the write.
 */
#include "tasks_provider.h"

#include "detached_operation.h"
#include "format_error.h"
#include "pending_writes.h"

using namespace Qt::StringLiterals;

namespace {
const QString tasksKey = u"vantel-tasks"_s;
} // namespace

const Provider<TasksNotifier> tasksProvider{[](ProviderScope& scope) {
    // Asks the scope at each call, so a clock set later through setClock is used too.
    return new TasksNotifier(scope.read(pendingWritesProvider), [&scope] { return scope.nowMicros(); });
}};

TasksNotifier::TasksNotifier(PendingWrites& writes, std::function<qint64()> clock)
    : stored_(writes, tasksKey)
    , clock_(std::move(clock))
    , state_(std::make_shared<const TaskList>())
    , model_(this) {}

QCoro::Task<> TasksNotifier::load() {
    const std::optional<QString> stored = co_await stored_.read();
    if (!stored)
        co_return;
    // Stays empty when the stored text cannot be read, and is then published like any other list.
    TaskList tasks;
    try {
        tasks = Task::listFromJson(*stored);
    } catch (const FormatError&) {
        // Unreadable: start empty, say nothing, and keep the text for the first write.
        stored_.keepUnreadable(*stored);
    }
    // The model copies the pointers here, before the std::move below gives the list away.
    model_.resetRows({tasks.cbegin(), tasks.cend()});
    replaceState(state_, std::make_shared<const TaskList>(std::move(tasks)));
}

QCoro::Task<> TasksNotifier::add(QString text) {
    const QString words = text.trimmed();
    if (words.isEmpty())
        co_return;
    const QString id = QString::number(clock_());
    const DateTime createdAt{clock_(), false};
    TaskList next;
    next.reserve(state_->size() + 1);
    next.append(std::make_shared<const Task>(Task{id, words, createdAt}));
    next.append(*state_);
    model_.insertRecord(0, next.first());
    replaceState(state_, std::make_shared<const TaskList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> TasksNotifier::remove(QString id) {
    TaskList next = *state_;
    // An unknown id gives -1 and leaves the list and the model as they are; the state is still
    // replaced and written.
    if (const int row = RecordListModel::rowOfId(next, id); row >= 0) {
        next.remove(row);
        model_.removeRecord(row);
    }
    replaceState(state_, std::make_shared<const TaskList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> TasksNotifier::reorder(int oldIndex, int newIndex) {
    const qsizetype size = state_->size();
    if (oldIndex < 0 || oldIndex >= size || newIndex < 0 || newIndex >= size)
        co_return;
    TaskList next = *state_;
    // newIndex is the final position: moving 0 to 2 turns A, B, C into B, C, A.
    next.move(oldIndex, newIndex);
    model_.moveRecord(oldIndex, newIndex);
    replaceState(state_, std::make_shared<const TaskList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> TasksNotifier::_persist() {
    // The preference store is at hand from construction on; the list written is the one of
    // the moment the write is issued, so the last write always carries the last list.
    const QString text = Task::listToJson(*state_);
    co_await stored_.write(text);
}

void TasksNotifier::addTask(const QString& text) {
    // add() runs up to its write before this returns, so the new row is already in the model.
    detach(add(text), "TasksNotifier.add");
}
void TasksNotifier::deleteTask(const QString& id) {
    detach(remove(id), "TasksNotifier.delete");
}
void TasksNotifier::reorderTask(int oldIndex, int newIndex) {
    detach(reorder(oldIndex, newIndex), "TasksNotifier.reorder");
}
