/*
 * Keeps the sessions and the week computed from them in step. Every change goes through
 * setState(), which computes the week anew, sets the timer for the next midnight and notifies.
 * load() fills the list once, record() adds to the file first and then to the list, and
 * recordFrom() hooks record() to the timer. The text and list getters only read the computed week.
 */
#include "focus_record_provider.h"

#include "focus_record_file.h"
#include "log_categories.h"
#include "shown_locale.h"
#include "tasks_provider.h"
#include "timer_provider.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

const Provider<FocusRecordNotifier> focusRecordProvider{[](ProviderScope& scope) {
    // The clock keeps a reference to the scope, which therefore has to outlive the notifier.
    return new FocusRecordNotifier(focusRecordPath(), [&scope] { return scope.nowMicros(); });
}};

FocusRecordNotifier::FocusRecordNotifier(QString path, std::function<qint64()> clock)
    : path_(std::move(path))
    , clock_(std::move(clock)) {
    // A week without sessions, so the getters have days to read before load(). The midnight timer
    // is not started until the first setState().
    state_.week = summariseFocus({}, today(), weekDays);
    midnight_.setSingleShot(true);
    connect(&midnight_, &QTimer::timeout, this, &FocusRecordNotifier::refreshDay);
}

QDate FocusRecordNotifier::today() const {
    return localDate(DateTime{clock_(), false});
}

void FocusRecordNotifier::setState(std::shared_ptr<const QList<FocusSession>> sessions) {
    const QDate day = today();
    FocusSummary week = summariseFocus(sessions ? *sessions : QList<FocusSession>(), day, weekDays);
    // The week is computed before this line because the sessions are moved from here.
    state_ = {std::move(sessions), std::move(week)};
    // A second past the next local midnight, when today's line starts again from nothing.
    const qint64 nowMs = clock_() / 1000;
    // At 23:59:30 the wait is 30 s plus the extra second, 31000 ms. The clock is read a second
    // time after today(), so midnight may pass in between; the lower bound of 0 then leaves a wait
    // of one second.
    const qint64 midnightMs = QDateTime(day.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    midnight_.start(std::chrono::milliseconds(std::max<qint64>(midnightMs - nowMs, 0) + 1000));
    emit stateChanged();
}

void FocusRecordNotifier::load() {
    setState(std::make_shared<const QList<FocusSession>>(readFocusRecordFile(path_)));
}

void FocusRecordNotifier::record(const FocusSession& session) {
    try {
        appendFocusLine(path_, session.toLine());
    } catch (const std::exception& error) {
        // A failed append does not end the call: once the record has been read, the session still
        // joins the state and is shown.
        qCWarning(lcStorage).noquote()
            << u"[FocusRecord] append error: %1"_s.arg(QString::fromUtf8(error.what()));
    }
    // Before the file has been read, the session is in it and comes with it.
    if (!state_.sessions)
        return;
    // The current list is const and may be held by others, so the session goes into a copy and the
    // old list stays as it was.
    auto sessions = std::make_shared<QList<FocusSession>>(*state_.sessions);
    sessions->append(session);
    setState(std::move(sessions));
}

void FocusRecordNotifier::recordFrom(TimerNotifier& timer, const TasksNotifier& tasks) {
    // Both hooks are called later and hold `tasks` and this object by reference or pointer, so
    // both must live as long as the hooks can run. With no list or an empty one, the task text is
    // empty.
    timer.focusHook.topTask = [&tasks] {
        const TaskListPtr& list = tasks.state();
        return list && !list->isEmpty() ? list->constFirst()->text : QString();
    };
    timer.focusHook.ranToZero = [this](const FocusRun& run) {
        // Seconds are rounded to the nearest minute: 1500 s gives 25, and 90 s gives 2.
        record({DateTime{run.startMicros, false}, DateTime{run.endMicros, false},
                int(std::lround(double(run.lengthSeconds) / 60.0)), run.topTask});
    };
}

// The sessions stay the same; setState() moves the seven days on and starts the timer for the
// following midnight.
void FocusRecordNotifier::refreshDay() {
    setState(state_.sessions);
}

void FocusRecordNotifier::followToday() {
    if (state_.week.today().date != today())
        refreshDay();
}

QString FocusRecordNotifier::todayText() const {
    const FocusDay& day = state_.week.today();
    return day.sessions == 0 ? QString()
                             : QCoreApplication::translate("FocusRecord", "Today: %1")
                                   .arg(focusCountText(day.sessions, day.minutes));
}

QStringList FocusRecordNotifier::dayNames() const {
    const QLocale locale = shownLocale();
    QStringList names;
    // QDate and QLocale both count weekdays from Monday as 1 to Sunday as 7, so the number passes
    // over unchanged.
    for (const FocusDay& day : state_.week.days)
        names.append(locale.dayName(day.date.dayOfWeek(), QLocale::ShortFormat));
    return names;
}

QList<int> FocusRecordNotifier::dayMinutes() const {
    QList<int> minutes;
    for (const FocusDay& day : state_.week.days)
        minutes.append(day.minutes);
    return minutes;
}

QString FocusRecordNotifier::weekText() const {
    return focusCountText(state_.week.sessions, state_.week.minutes);
}

QList<FocusTaskCount> FocusRecordNotifier::shownTasks() const {
    // first() must not be asked for more entries than there are. topTasks() and topTaskSessions()
    // both take their rows from here, so equal indexes mean the same task.
    return state_.week.tasks.first(std::min<qsizetype>(topTaskCount, state_.week.tasks.size()));
}

QStringList FocusRecordNotifier::topTasks() const {
    QStringList texts;
    for (const FocusTaskCount& count : shownTasks())
        texts.append(count.task);
    return texts;
}

QList<int> FocusRecordNotifier::topTaskSessions() const {
    QList<int> sessions;
    for (const FocusTaskCount& count : shownTasks())
        sessions.append(count.sessions);
    return sessions;
}
