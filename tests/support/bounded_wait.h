#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

// Thrown by waitBounded() when the task has not finished in time. Leaving the test function,
// it fails the test at once instead of leaving it to hang until CTest's timeout.
struct WaitTimedOut : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace bounded_wait {

template <typename T> struct Outcome {
    std::conditional_t<std::is_void_v<T>, std::monostate, std::optional<T>> value;
    std::exception_ptr error;
    bool finished = false;
    QEventLoop* loop = nullptr;
};

// Owns its share of the outcome, so a task that finishes after the wait has given up writes
// into memory that is still there.
template <typename T> QCoro::Task<> run(std::shared_ptr<Outcome<T>> outcome, QCoro::Task<T> task) {
    try {
        if constexpr (std::is_void_v<T>)
            co_await task;
        else
            outcome->value.emplace(co_await task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->finished = true;
    if (outcome->loop)
        outcome->loop->quit();
}

} // namespace bounded_wait

// Runs a test's task to its end in a nested event loop and gives back its result or throws
// its exception again (QCoro::waitFor never returns from a task that throws after suspending).
// A task still running after `limit` fails the test where it was waited for.
template <typename T>
T waitBounded(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(5),
              std::source_location where = std::source_location::current()) {
    auto outcome = std::make_shared<bounded_wait::Outcome<T>>();
    [[maybe_unused]] auto runner = bounded_wait::run(outcome, std::move(task));
    if (!outcome->finished) {
        QEventLoop loop;
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        outcome->loop = &loop;
        loop.exec();
        outcome->loop = nullptr;
    }
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if (!outcome->finished) {
        const std::string message = "task still running after " + std::to_string(limit.count()) + " ms";
        QTest::qFail(message.c_str(), where.file_name(), static_cast<int>(where.line()));
        throw WaitTimedOut(message);
    }
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}
