#include "focus_stats.h"

#include "focus_summary.h"

#include <QLocale>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {
using Json = nlohmann::ordered_json;

Json dayObject(const FocusDay& day) {
    return {{"date", day.date.toString(Qt::ISODate).toStdString()},
            {"sessions", day.sessions},
            {"minutes", day.minutes}};
}

QString asJson(const FocusSummary& summary) {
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
    return QString::fromStdString(object.dump(-1, ' ', false, Json::error_handler_t::replace)) + u'\n';
}

QString asText(const FocusSummary& summary) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString text = u"Today: %1\n"_s.arg(focusCountText(summary.today().sessions, summary.today().minutes));
    for (const FocusDay& day : summary.days)
        text += u"%1  %2\n"_s.arg(english.toString(day.date, u"ddd MMM dd"_s),
                                  focusCountText(day.sessions, day.minutes));
    text += u"Last %1 days: %2\n"_s.arg(summary.days.size())
                .arg(focusCountText(summary.sessions, summary.minutes));
    return text;
}
} // namespace

QString focusStatsText(const QList<FocusSession>& sessions, QDate today, int days, bool json) {
    const FocusSummary summary = summariseFocus(sessions, today, days);
    return json ? asJson(summary) : asText(summary);
}
