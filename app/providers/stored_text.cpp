#include "stored_text.h"

#include "log_categories.h"
#include "pending_writes.h"
#include "preferences.h"

#include <exception>

using namespace Qt::StringLiterals;

StoredText::StoredText(PendingWrites& writes, QString key)
    : writes_(&writes)
    , key_(std::move(key)) {}

QCoro::Task<std::optional<QString>> StoredText::read() {
    const QString key = key_;
    std::optional<QString> stored;
    try {
        stored = co_await writes_->preferences().getString(key);
    } catch (const MethodError& error) {
        if (error.code != Preferences::notText)
            throw;
        qCWarning(lcStorage).noquote() << u"[StoredText] %1: %2"_s.arg(key, error.message);
        // The value's text as the settings file holds it, where the store could tell it.
        unreadable_ = error.details.toString();
    }
    if (stored && stored->isEmpty())
        stored.reset();
    co_return stored;
}

QCoro::Task<> StoredText::write(QString text) {
    PendingWrites& writes = *writes_;
    const QString key = key_;
    if (!unreadable_) {
        co_await writes.write(key, text);
        co_return;
    }

    // Both writes are issued now, the copy first, so a quicker later write cannot overtake
    // the copy and this one still carries the value of this moment. A copy that fails is kept
    // and written again like any other write.
    const QString kept = *std::exchange(unreadable_, std::nullopt);
    const QString copyKey = key + u".unreadable"_s;
    QCoro::Task<> copy = writes.write(copyKey, kept);
    QCoro::Task<> value = writes.write(key, text);
    std::exception_ptr copyError;
    try {
        co_await copy;
    } catch (...) {
        copyError = std::current_exception();
    }
    co_await value;
    if (copyError)
        std::rethrow_exception(copyError);
}
