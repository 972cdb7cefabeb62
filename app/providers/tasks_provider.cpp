#include "tasks_provider.h"

#include "format_error.h"
#include "preferences.h"

#include <QDate>
#include <QDebug>
#include <QLocale>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString tasksKey = u"vantel-tasks"_s;
const QString historyKey = u"vantel-history"_s;

void logUncaught(const char* operation, const char* what) {
    qDebug().noquote() << u"[%1] uncaught error: %2"_s.arg(QLatin1String(operation), QString::fromUtf8(what));
}

// Runs a store operation that nobody waits for. Its error has no one to go to, so it ends here,
// in the debug log, instead of vanishing with the task.
QCoro::Task<> detach(QCoro::Task<> operation, const char* name) {
    try {
        co_await operation;
    } catch (const std::exception& error) {
        logUncaught(name, error.what());
    } catch (...) {
        logUncaught(name, "unknown error");
    }
}

} // namespace

const Provider<TasksNotifier> tasksProvider{[](ProviderScope& scope) {
    return new TasksNotifier(scope.read(preferencesProvider), [&scope] { return scope.nowMicros(); });
}};

const Provider<HistoryNotifier> historyProvider{[](ProviderScope& scope) {
    return new HistoryNotifier(scope.read(preferencesProvider), [&scope] { return scope.nowMicros(); });
}};

// --- TaskListModel ------------------------------------------------------------------------

void TaskListModel::show(const TaskList& tasks) {
    apply(QList<Record>(tasks.cbegin(), tasks.cend()));
}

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
    return {{TaskIdRole, "taskId"}, {TextRole, "text"}, {TaskRole, "task"}};
}

// --- HistoryListModel ---------------------------------------------------------------------

void HistoryListModel::show(const HistoryItemList& items) {
    apply(QList<Record>(items.cbegin(), items.cend()));
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    const HistoryItemPtr item = recordAt<HistoryItem>(index);
    if (!item)
        return {};
    switch (role) {
    case ItemIdRole:
        return item->id;
    case Qt::DisplayRole:
    case TextRole:
        return item->text;
    case DateTextRole:
        return dateText(item->completedAt);
    }
    return {};
}

QHash<int, QByteArray> HistoryListModel::roleNames() const {
    return {{ItemIdRole, "itemId"}, {TextRole, "text"}, {DateTextRole, "dateText"}};
}

QString HistoryListModel::dateText(const DateTime& value) {
    static const QLocale american(QLocale::English, QLocale::UnitedStates);
    const DateTime::Fields fields = value.fields();
    return american.toString(QDate(fields.year, fields.month, fields.day), u"MMM d"_s);
}

// --- TasksNotifier ------------------------------------------------------------------------

TasksNotifier::TasksNotifier(Preferences& preferences, std::function<qint64()> clock)
    : stored_(preferences, tasksKey)
    , clock_(std::move(clock))
    , state_(std::make_shared<const TaskList>())
    , model_(this) {}

void TasksNotifier::setState(TaskListPtr next) {
    // The model first, so views reading it on the change signal see the new rows.
    model_.show(*next);
    replaceState(state_, std::move(next));
}

QCoro::Task<> TasksNotifier::load() {
    const std::optional<QString> stored = co_await stored_.read();
    if (!stored)
        co_return;
    TaskList tasks;
    try {
        tasks = Task::listFromJson(*stored);
    } catch (const FormatError&) {
        // Unreadable: start empty, say nothing, and keep the text for the first write.
        stored_.keepUnreadable(*stored);
    }
    setState(std::make_shared<const TaskList>(std::move(tasks)));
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
    setState(std::make_shared<const TaskList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> TasksNotifier::remove(QString id) {
    TaskList next;
    next.reserve(state_->size());
    for (const TaskPtr& task : *state_)
        if (task->id != id)
            next.append(task);
    setState(std::make_shared<const TaskList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> TasksNotifier::reorder(int oldIndex, int newIndex) {
    const qsizetype size = state_->size();
    if (oldIndex < 0 || oldIndex >= size || newIndex < 0 || newIndex >= size)
        co_return;
    TaskList next = *state_;
    next.move(oldIndex, newIndex);
    setState(std::make_shared<const TaskList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> TasksNotifier::_persist() {
    // The preference store is at hand from construction on; the list written is the one of
    // the moment the write is issued, so the last write always carries the last list.
    const QString text = Task::listToJson(*state_);
    co_await stored_.write(text);
}

void TasksNotifier::addTask(const QString& text) { detach(add(text), "TasksNotifier.add"); }
void TasksNotifier::deleteTask(const QString& id) { detach(remove(id), "TasksNotifier.delete"); }
void TasksNotifier::reorderTask(int oldIndex, int newIndex) {
    detach(reorder(oldIndex, newIndex), "TasksNotifier.reorder");
}

// --- HistoryNotifier ----------------------------------------------------------------------

HistoryNotifier::HistoryNotifier(Preferences& preferences, std::function<qint64()> clock)
    : stored_(preferences, historyKey)
    , clock_(std::move(clock))
    , state_(std::make_shared<const HistoryItemList>())
    , model_(this) {}

void HistoryNotifier::setState(HistoryListPtr next) {
    model_.show(*next);
    replaceState(state_, std::move(next));
}

QCoro::Task<> HistoryNotifier::load() {
    const std::optional<QString> stored = co_await stored_.read();
    if (!stored)
        co_return;
    HistoryItemList items;
    try {
        items = HistoryItem::listFromJson(*stored);
    } catch (const FormatError&) {
        stored_.keepUnreadable(*stored);
    }
    setState(std::make_shared<const HistoryItemList>(std::move(items)));
}

QCoro::Task<> HistoryNotifier::complete(TaskPtr task) {
    if (!task)
        co_return;
    const DateTime completedAt{clock_(), false};
    HistoryItemList next;
    next.reserve(state_->size() + 1);
    next.append(std::make_shared<const HistoryItem>(HistoryItem{task->id, task->text, task->createdAt, completedAt}));
    next.append(*state_);
    setState(std::make_shared<const HistoryItemList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> HistoryNotifier::remove(QString id) {
    HistoryItemList next;
    next.reserve(state_->size());
    for (const HistoryItemPtr& item : *state_)
        if (item->id != id)
            next.append(item);
    setState(std::make_shared<const HistoryItemList>(std::move(next)));
    co_await _persist();
}

QCoro::Task<> HistoryNotifier::clearAll() {
    setState(std::make_shared<const HistoryItemList>());
    co_await _persist();
}

QCoro::Task<> HistoryNotifier::_persist() {
    const QString text = HistoryItem::listToJson(*state_);
    co_await stored_.write(text);
}

void HistoryNotifier::completeTask(const TaskRef& task) { detach(complete(task.task), "HistoryNotifier.complete"); }
void HistoryNotifier::deleteItem(const QString& id) { detach(remove(id), "HistoryNotifier.delete"); }
void HistoryNotifier::clearHistory() { detach(clearAll(), "HistoryNotifier.clearAll"); }
