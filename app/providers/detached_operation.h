#pragma once

#include <QCoro/QCoroTask>

#include <exception>

// Work nobody waits for (a view's request, a reaction to an event or a timer). Started through
// detach(), its failure has no one to go to, so it ends there as one warning,
// "[<name>] uncaught error: <what>", instead of vanishing with the task. The work may outlive
// the object it was started for: a coroutine that uses its object after a suspension first
// checks a QPointer to it, taken before the suspension, and ends when the object is gone.
void logUncaught(const char* name, std::exception_ptr error);

template <class T>
QCoro::Task<> detached(QCoro::Task<T> operation, const char* name) {
    try {
        co_await std::move(operation);
    } catch (...) {
        logUncaught(name, std::current_exception());
    }
}

template <class T>
void detach(QCoro::Task<T> operation, const char* name) {
    detached(std::move(operation), name);
}
