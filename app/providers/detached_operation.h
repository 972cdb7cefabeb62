#pragma once

#include <QCoro/QCoroTask>

// Runs a store operation that nobody waits for (a view's request). Its error has no one to go
// to, so it ends here as one warning, "[<name>] uncaught error: <what>", instead of vanishing
// with the task: the change it made stays in memory only.
QCoro::Task<> detach(QCoro::Task<> operation, const char* name);
