/*
 * Sorts sessions into local days and tasks, and words the totals for display. summariseFocus lays
 * out a slot for each day first, then adds each session to the slot of the day it ended on.
 * Sessions outside the span count towards nothing.
 */
#include "focus_summary.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

QDate localDate(const DateTime& instant) {
    // Clearing the UTC flag keeps the instant but makes fields() use the local zone: 23:30Z falls
    // on the next day two hours east.
    const DateTime::Fields local = DateTime{instant.micros, false}.fields();
    return {local.year, local.month, local.day};
}

FocusSummary summariseFocus(const QList<FocusSession>& sessions, QDate today, int dayCount) {
    dayCount = std::max(dayCount, 1);
    // Today is part of the span: seven days ending on the 10th begin at 1 - 7 = -6 days, the 4th.
    const QDate first = today.addDays(1 - dayCount);
    FocusSummary summary;
    summary.days.reserve(dayCount);
    for (int i = 0; i < dayCount; ++i)
        summary.days.append({first.addDays(i), 0, 0});
    QHash<QString, int> perTask;
    for (const FocusSession& session : sessions) {
        const qint64 index = first.daysTo(localDate(session.end));
        // Also leaves out sessions dated after today, and must come before the index is used.
        if (index < 0 || index >= dayCount)
            continue;
        FocusDay& day = summary.days[index];
        ++day.sessions;
        day.minutes += session.minutes;
        ++summary.sessions;
        summary.minutes += session.minutes;
        if (!session.task.isEmpty())
            ++perTask[session.task];
    }
    for (auto it = perTask.cbegin(); it != perTask.cend(); ++it)
        summary.tasks.append({it.key(), it.value()});
    std::sort(summary.tasks.begin(), summary.tasks.end(),
              [](const FocusTaskCount& a, const FocusTaskCount& b) {
                  // The hash has no fixed order, so ties need the text to give the same list each
                  // time.
                  return a.sessions != b.sessions ? a.sessions > b.sessions : a.task < b.task;
              });
    return summary;
}

QString focusTimeText(int minutes) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    //: Minutes of focus, short: "45 m".
    if (hours == 0)
        return QCoreApplication::translate("FocusTime", "%1 m").arg(rest);
    //: Hours and minutes of focus, short: "2 h", "1 h 15 m".
    return rest == 0 ? QCoreApplication::translate("FocusTime", "%1 h").arg(hours)
                     : QCoreApplication::translate("FocusTime", "%1 h %2 m").arg(hours).arg(rest);
}

QString focusCountText(int sessions, int minutes) {
    //: Focus sessions and their time: "3 × 🍅 · 1 h 15 m".
    return QCoreApplication::translate("FocusTime", "%n × 🍅 · %1", "", sessions).arg(focusTimeText(minutes));
}
