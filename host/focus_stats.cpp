/*
 * Prints the focus figures for a span of days in one of two forms. focusStatsText() has the
 * sessions summarised once, then hands the same summary to the JSON or the text writer, so both
 * show the same numbers. Either result ends with a newline and can be printed as it is.
 */
#include "focus_stats.h"

#include "focus_summary.h"
#include "shown_locale.h"

#include <QCoreApplication>
#include <QLocale>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {
using Json = nlohmann::ordered_json;

// The date is in ISO form, independent of the desktop's language, unlike the dates in asText().
Json dayObject(const FocusDay& day) {
    return {{"date", day.date.toString(Qt::ISODate).toStdString()},
            {"sessions", day.sessions},
            {"minutes", day.minutes}};
}

QString asJson(const FocusSummary& summary) {
    // Created as an array outright: a default Json value is null, and would print as "null"
    // instead of "[]" if nothing were added.
    Json days = Json::array();
    for (const FocusDay& day : summary.days)
        days.push_back(dayObject(day));
    Json tasks = Json::array();
    for (const FocusTaskCount& task : summary.tasks)
        tasks.push_back({{"task", task.task.toStdString()}, {"sessions", task.sessions}});
    const Json object{
        {"today", dayObject(summary.today())},
        {"days", std::move(days)},
        {"total",
         {{"days", summary.days.size()}, {"sessions", summary.sessions}, {"minutes", summary.minutes}}},
        {"tasks", std::move(tasks)}};
    // An indent of -1 keeps the object on one line. With the replace handler, invalid UTF-8 in a
    // task's name becomes a replacement character instead of making dump() throw.
    return QString::fromStdString(object.dump(-1, ' ', false, Json::error_handler_t::replace)) + u'\n';
}

QString asText(const FocusSummary& summary) {
    const QLocale locale = shownLocale();
    QString text = QCoreApplication::translate("Stats", "Today: %1")
                       .arg(focusCountText(summary.today().sessions, summary.today().minutes));
    text += u'\n';
    //: A day of `vantel --stats`, in QLocale's date format of the language: "Fri Jan 01".
    const QString dayFormat = QCoreApplication::translate("Stats", "ddd MMM dd");
    for (const FocusDay& day : summary.days)
        text += u"%1  %2\n"_s.arg(locale.toString(day.date, dayFormat),
                                  focusCountText(day.sessions, day.minutes));
    // The number of days fills %n and selects the plural form; %1 is left for the total.
    text += QCoreApplication::translate("Stats", "Last %n days: %1", "", int(summary.days.size()))
                .arg(focusCountText(summary.sessions, summary.minutes));
    text += u'\n';
    return text;
}
} // namespace

QString focusStatsText(const QList<FocusSession>& sessions, QDate today, int days, bool json) {
    const FocusSummary summary = summariseFocus(sessions, today, days);
    return json ? asJson(summary) : asText(summary);
}
