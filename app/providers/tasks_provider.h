#pragma once

#include "notifier.h"
#include "provider_scope.h"

#include <QCoro/QCoroTask>

// Placeholders until the task list lands.
class TasksNotifier : public Notifier {
    Q_OBJECT
public:
    QCoro::Task<> load() { co_return; }
};

class HistoryNotifier : public Notifier {
    Q_OBJECT
public:
    QCoro::Task<> load() { co_return; }
};

inline const Provider<TasksNotifier> tasksProvider{[](ProviderScope&) { return new TasksNotifier(); }};
inline const Provider<HistoryNotifier> historyProvider{[](ProviderScope&) { return new HistoryNotifier(); }};
