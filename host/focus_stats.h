#pragma once

#include "focus_session.h"

#include <QDate>
#include <QList>
#include <QString>

// What `vantel --stats` prints of the focus record's sessions for the `days` days ending
// `today`: today's line, one line a day, the span's total; or all of it as one JSON object.
QString focusStatsText(const QList<FocusSession>& sessions, QDate today, int days, bool json);
