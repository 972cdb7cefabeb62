/*
 * Awaits an operation on behalf of a caller that does not, and turns whatever it throws into a
 * logged warning.
 */
#include "detached_operation.h"

#include "log_categories.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {
void logUncaught(const char* operation, const char* what) {
    qCWarning(lcTasks).noquote() << u"[%1] uncaught error: %2"_s.arg(QLatin1String(operation),
                                                                     QString::fromUtf8(what));
}
} // namespace

// The task is taken by value so that it lives in this coroutine's frame while suspended. The name
// is only a pointer and must outlive the operation, as a string literal does.
QCoro::Task<> detach(QCoro::Task<> operation, const char* name) {
    try {
        co_await operation;
    } catch (const std::exception& error) {
        logUncaught(name, error.what());
    } catch (...) {
        logUncaught(name, "unknown error");
    }
}
