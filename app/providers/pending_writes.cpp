#include "pending_writes.h"

#include "detached_operation.h"
#include "preferences.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <algorithm>

const Provider<PendingWrites> pendingWritesProvider{
    [](ProviderScope& scope) { return new PendingWrites(scope.read(preferencesProvider)); }};

PendingWrites::PendingWrites(Preferences& preferences, Schedule schedule)
    : preferences_(&preferences)
    , schedule_(std::move(schedule)) {
    if (!schedule_) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &PendingWrites::retry);
        schedule_ = [this](std::chrono::milliseconds delay) { timer_.start(delay); };
    }
    // The last chance of a change stored nowhere: what is sent now still reaches the store
    // before the host closes it.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &PendingWrites::flush);
#ifndef QT_NO_SESSIONMANAGER
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, &PendingWrites::flush);
#endif
}

QCoro::Task<> PendingWrites::write(QString key, QString text) {
    const quint64 ticket = issue(key, text);
    resendFailed(key);
    co_await send(std::move(key), std::move(text), ticket);
}

void PendingWrites::retry() {
    scheduled_ = false;
    if (reason_.isEmpty())
        return;
    nextDelay_ = std::min(nextDelay_ * 2, longestRetry);
    resendFailed(QString());
}

void PendingWrites::flush() { resendFailed(QString()); }

quint64 PendingWrites::issue(const QString& key, const QString& text) {
    Unsaved& entry = unsaved_[key];
    entry.text = text;
    entry.ticket = ++tickets_;
    return entry.ticket;
}

QCoro::Task<> PendingWrites::send(QString key, QString text, quint64 ticket) {
    // The write may land after the stores and this table are gone (the program ends first).
    const QPointer<PendingWrites> self(this);
    try {
        co_await preferences_->setString(key, text);
    } catch (const MethodError& error) {
        if (self)
            failed(key, error.message);
        throw;
    }
    if (self)
        landed(key, ticket);
}

void PendingWrites::resendFailed(const QString& except) {
    // Listed first: a write's outcome changes the table.
    QList<std::pair<QString, QString>> again;
    for (auto it = unsaved_.cbegin(); it != unsaved_.cend(); ++it) {
        if (it->failed && it.key() != except)
            again.append({it.key(), it->text});
    }
    for (const auto& [key, text] : again)
        detach(sendQuietly(key, text, issue(key, text)), "PendingWrites.retry");
}

QCoro::Task<> PendingWrites::sendQuietly(QString key, QString text, quint64 ticket) {
    try {
        co_await send(std::move(key), std::move(text), ticket);
    } catch (const MethodError&) {
        // Kept for the next retry; the failure was told when it first happened.
    }
}

void PendingWrites::landed(const QString& key, quint64 ticket) {
    const auto found = unsaved_.find(key);
    if (found == unsaved_.end())
        return;
    if (found->ticket == ticket)
        unsaved_.erase(found);
    else
        // An earlier text is on disk; the newer one still on its way decides what follows.
        found->failed = false;
    showReason();
}

void PendingWrites::failed(const QString& key, const QString& error) {
    const QString why = error.isEmpty() ? QStringLiteral("the store did not take the change") : error;
    // The store answers in the order of the writes, so a failure always leaves the key's newest
    // text stored nowhere, be it this one or a later one still on its way.
    const auto found = unsaved_.find(key);
    if (found == unsaved_.end())
        return;
    found->failed = true;
    if (!scheduled_) {
        scheduled_ = true;
        schedule_(nextDelay_);
    }
    if (reason_ != why) {
        reason_ = why;
        emit stateChanged();
    }
}

void PendingWrites::showReason() {
    const bool anyFailed = std::any_of(unsaved_.cbegin(), unsaved_.cend(), [](const Unsaved& u) { return u.failed; });
    if (anyFailed || reason_.isEmpty())
        return;
    reason_.clear();
    nextDelay_ = firstRetry;
    emit stateChanged();
}
