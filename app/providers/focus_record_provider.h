#pragma once

#include "focus_session.h"
#include "focus_summary.h"
#include "notifier.h"
#include "provider_scope.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class TasksNotifier;
class TimerNotifier;

// The record's sessions with the week they make, replaced whole at every change.
struct FocusRecordState {
    // Null until the record has been read.
    std::shared_ptr<const QList<FocusSession>> sessions;
    // The last seven days, today last.
    FocusSummary week;
};

// The focus record: every focus countdown that ran to zero, appended to a file of its own, and
// what the panel shows of it (today's line, the week's card). The file is read once, after the
// panel has been built; sessions that end before that are only appended, and read with it.
class FocusRecordNotifier : public Notifier {
    Q_OBJECT
    // "Today: 3 × 🍅 · 1 h 15 m"; empty while today has no session.
    Q_PROPERTY(QString todayText READ todayText NOTIFY stateChanged)
    // The last seven days, oldest first: "Mon", "Tue", … with today last.
    Q_PROPERTY(QList<QString> dayNames READ dayNames NOTIFY stateChanged)
    Q_PROPERTY(QList<int> dayMinutes READ dayMinutes NOTIFY stateChanged)
    // The seven days together: "12 × 🍅 · 5 h".
    Q_PROPERTY(QString weekText READ weekText NOTIFY stateChanged)
    // The week's tasks worked on most, with their session counts, most first.
    Q_PROPERTY(QList<QString> topTasks READ topTasks NOTIFY stateChanged)
    Q_PROPERTY(QList<int> topTaskSessions READ topTaskSessions NOTIFY stateChanged)
public:
    static constexpr int weekDays = 7;
    static constexpr int topTaskCount = 3;

    // `clock`: the local wall clock in microseconds since the epoch.
    FocusRecordNotifier(QString path, std::function<qint64()> clock);

    const FocusRecordState& state() const { return state_; }
    const QString& path() const { return path_; }

    // Reads the file; damaged lines are skipped and left as they are.
    void load();
    // Appends the session to the file and, once it has been read, to the state.
    void record(const FocusSession& session);
    // Records every focus countdown of `timer` that runs to zero, with the task at the top of
    // `tasks` when it began.
    void recordFrom(TimerNotifier& timer, const TasksNotifier& tasks);
    // Takes the day anew: called at midnight, and by tests that move the clock.
    void refreshDay();
    // Takes the day anew if it has changed: the midnight timer runs on a clock that stops while
    // the computer sleeps, so a panel opened after a night asleep asks here.
    void followToday();

    QString todayText() const;
    QStringList dayNames() const;
    QList<int> dayMinutes() const;
    QString weekText() const;
    QStringList topTasks() const;
    QList<int> topTaskSessions() const;

private:
    void setState(std::shared_ptr<const QList<FocusSession>> sessions);
    QDate today() const;
    // The week's tasks the card lists.
    QList<FocusTaskCount> shownTasks() const;

    const QString path_;
    std::function<qint64()> clock_;
    FocusRecordState state_;
    QTimer midnight_;
};

extern const Provider<FocusRecordNotifier> focusRecordProvider;

struct FocusRecordNotifierForeign {
    Q_GADGET
    QML_FOREIGN(FocusRecordNotifier)
    QML_NAMED_ELEMENT(FocusRecordNotifier)
    QML_SINGLETON
public:
    static FocusRecordNotifier* create(QQmlEngine* engine, QJSEngine*) {
        return qmlSingleton(engine, focusRecordProvider);
    }
};
