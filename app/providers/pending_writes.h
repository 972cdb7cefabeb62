#pragma once

#include "notifier.h"
#include "provider_scope.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class Preferences;

// Every store's writes to the preference store. A write that failed keeps its text here and is
// written again until it lands: with the next change of any store, on a timer that backs off
// from 10 s to a minute, and when the program ends through its event loop or the session ends.
// While some change is stored nowhere, `reason` says why (the write's error), for the panel.
class PendingWrites : public Notifier {
    Q_OBJECT
    Q_PROPERTY(QString reason READ reason NOTIFY stateChanged)
public:
    // Arms the next retry after the delay; it then calls retry(). Empty: a timer of this object.
    using Schedule = std::function<void(std::chrono::milliseconds)>;

    static constexpr std::chrono::milliseconds firstRetry{10'000};
    static constexpr std::chrono::milliseconds longestRetry{60'000};

    explicit PendingWrites(Preferences& preferences, Schedule schedule = {});

    Preferences& preferences() const { return *preferences_; }
    // Why the last failed write failed while some change is stored nowhere; empty otherwise.
    const QString& reason() const { return reason_; }

    // Issues the write of `text` under `key` at once, and with it every failed one of the other
    // keys; completes when it is on disk. Throws MethodError when it failed: the text is then
    // kept and written again.
    QCoro::Task<> write(QString key, QString text);
    // Writes every failed text again; the next retry, should one still fail, waits longer.
    void retry();
    // Writes every failed text again, once: the program is ending.
    void flush();

private:
    struct Unsaved {
        QString text;
        // Of the newest write issued for the key: only its landing clears the entry.
        quint64 ticket = 0;
        // True once the newest text failed to land, until a write of it lands.
        bool failed = false;
    };

    quint64 issue(const QString& key, const QString& text);
    QCoro::Task<> send(QString key, QString text, quint64 ticket);
    QCoro::Task<> sendQuietly(QString key, QString text, quint64 ticket);
    void resendFailed(const QString& except);
    void landed(const QString& key, quint64 ticket);
    void failed(const QString& key, const QString& error);
    void showReason();

    Preferences* preferences_;
    Schedule schedule_;
    QTimer timer_;
    bool scheduled_ = false;
    std::chrono::milliseconds nextDelay_ = firstRetry;
    quint64 tickets_ = 0;
    QHash<QString, Unsaved> unsaved_;
    QString reason_;
};

extern const Provider<PendingWrites> pendingWritesProvider;

struct PendingWritesForeign {
    Q_GADGET
    QML_FOREIGN(PendingWrites)
    QML_NAMED_ELEMENT(PendingWrites)
    QML_SINGLETON
public:
    static PendingWrites* create(QQmlEngine* engine, QJSEngine*) { return qmlSingleton(engine, pendingWritesProvider); }
};
