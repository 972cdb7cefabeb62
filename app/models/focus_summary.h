#pragma once

#include "focus_session.h"

#include <QDate>
#include <QList>
#include <QString>

// One local day of the focus record.
struct FocusDay {
    QDate date;
    int sessions = 0;
    int minutes = 0;
};

struct FocusTaskCount {
    QString task;
    int sessions = 0;
};

// A span of days ending today, as the panel's card and `vantel --stats` show it.
struct FocusSummary {
    // Oldest first, today last; days without a session included.
    QList<FocusDay> days;
    int sessions = 0;
    int minutes = 0;
    // The span's tasks, most sessions first (ties in text order); sessions without one left out.
    QList<FocusTaskCount> tasks;

    const FocusDay& today() const { return days.constLast(); }
};

// The `dayCount` days (at least one) ending with `today`. A session counts for the local day
// it ended on, so one that runs past midnight belongs to the new day.
FocusSummary summariseFocus(const QList<FocusSession>& sessions, QDate today, int dayCount);

// The local day of a wall-clock instant, also for values read with a zone.
QDate localDate(const DateTime& instant);

// "25 m", "1 h 15 m", "2 h".
QString focusTimeText(int minutes);
// "3 × 🍅 · 1 h 15 m".
QString focusCountText(int sessions, int minutes);
