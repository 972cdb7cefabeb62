#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringView>

// The user's own rhythm and the bell's volume, and where the cycle of focus sessions stands.
// Every member out of its range is brought to the nearest end of it.
struct Settings {
    struct Range {
        int low;
        int high;
    };
    static constexpr Range minutesRange{1, 180};
    static constexpr Range longBreakAfterRange{2, 12};
    static constexpr Range volumeRange{0, 100};

    int focusMinutes = 25;
    int shortBreakMinutes = 5;
    int longBreakMinutes = 15;
    // Dismissing an alarm selects the session that comes next in the cycle.
    bool moveToNext = false;
    int longBreakAfter = 4;
    // A session that ends strikes the bell once and the next one starts counting at once.
    bool startByItself = false;
    // In percent of the bell's full level; 0 plays nothing.
    int bellVolume = 100;
    // Focus sessions ended since the last long break, up to longBreakAfter.
    int focusDone = 0;

    bool operator==(const Settings&) const = default;

    // The same settings with every member inside its range.
    Settings clamped() const;

    // Reads the stored object. Members that are missing or of another type take their
    // defaults. Throws FormatError when the text is not a JSON object.
    static Settings fromJson(const nlohmann::ordered_json& object);
    static nlohmann::ordered_json parse(QStringView text);
    // The stored object: `kept` (what was read, unknown members included, in their order) with
    // the members above written over it.
    QString toJson(nlohmann::ordered_json kept) const;
};
