/*
 * Turns the stored settings text into values and back. Text passes through parse(), which lets
 * only an object through, then fromJson(), which reads member by member with defaults to fall back
 * on and ends in clamped(). The parsed object is worth holding on to: handed to toJson(), it
 * carries members unknown here through to the next save.
 */
#include "settings.h"

#include "format_error.h"

#include <algorithm>
#include <cmath>

namespace {
using json = nlohmann::ordered_json;

int clampTo(int value, Settings::Range range) {
    return std::clamp(value, range.low, range.high);
}

// A number, rounded to a whole one and kept inside int, or the fallback.
int readInt(const json& object, const char* key, int fallback) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number())
        return fallback;
    // Whole and fractional numbers take the same path through double: 24.6 becomes 25, and a half
    // rounds away from zero, so 2.5 becomes 3.
    const double value = found->get<double>();
    if (std::isnan(value))
        return fallback;
    // Converting a double that int cannot hold is undefined, so the bound comes before the cast. A
    // stored 1e300 becomes 1000000000 here, and clamped() then brings a minutes member down to
    // 180.
    return int(std::clamp(std::round(value), -1e9, 1e9));
}

bool readBool(const json& object, const char* key, bool fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}
} // namespace

Settings Settings::clamped() const {
    Settings in = *this;
    in.focusMinutes = clampTo(focusMinutes, minutesRange);
    in.shortBreakMinutes = clampTo(shortBreakMinutes, minutesRange);
    in.longBreakMinutes = clampTo(longBreakMinutes, minutesRange);
    in.longBreakAfter = clampTo(longBreakAfter, longBreakAfterRange);
    in.bellVolume = clampTo(bellVolume, volumeRange);
    // The upper end is the longBreakAfter already clamped above, so this has to come after it.
    // Stored values of 20 for longBreakAfter and 15 for focusDone both end as 12.
    in.focusDone = std::clamp(focusDone, 0, in.longBreakAfter);
    return in;
}

json Settings::parse(QStringView text) {
    // With exceptions off, a syntax error yields a discarded value, which is no object either, so
    // the one check below covers both cases.
    json object = json::parse(text.toUtf8().toStdString(), nullptr, false);
    if (!object.is_object())
        throw FormatError("vantel-settings: not a JSON object");
    return object;
}

Settings Settings::fromJson(const json& object) {
    const Settings defaults;
    Settings read;
    read.focusMinutes = readInt(object, "focusMinutes", defaults.focusMinutes);
    read.shortBreakMinutes = readInt(object, "shortBreakMinutes", defaults.shortBreakMinutes);
    read.longBreakMinutes = readInt(object, "longBreakMinutes", defaults.longBreakMinutes);
    read.moveToNext = readBool(object, "moveToNext", defaults.moveToNext);
    read.longBreakAfter = readInt(object, "longBreakAfter", defaults.longBreakAfter);
    read.startByItself = readBool(object, "startByItself", defaults.startByItself);
    read.bellVolume = readInt(object, "bellVolume", defaults.bellVolume);
    read.focusDone = readInt(object, "focusDone", defaults.focusDone);
    return read.clamped();
}

QString Settings::toJson(json kept) const {
    // A string subscript on an array, number or string would throw, so anything but an object is
    // swapped for an empty one.
    if (!kept.is_object())
        kept = json::object();
    // Assigning to a key already present leaves it in its place; a missing one is added at the
    // end.
    kept["focusMinutes"] = focusMinutes;
    kept["shortBreakMinutes"] = shortBreakMinutes;
    kept["longBreakMinutes"] = longBreakMinutes;
    kept["moveToNext"] = moveToNext;
    kept["longBreakAfter"] = longBreakAfter;
    kept["startByItself"] = startByItself;
    kept["bellVolume"] = bellVolume;
    kept["focusDone"] = focusDone;
    // Strings in `kept` may hold invalid UTF-8, on which dump() throws by default; the replace
    // handler writes U+FFFD for it instead.
    return QString::fromStdString(kept.dump(-1, ' ', false, json::error_handler_t::replace));
}
