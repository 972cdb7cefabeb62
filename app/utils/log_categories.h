#pragma once

#include <QLoggingCategory>

// One category per area, so a report can carry just the lines that matter, e.g.
// QT_LOGGING_RULES="vantel.*.debug=false;vantel.tray.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcApp)     // "vantel.app": start-up, the panel's build and placement
Q_DECLARE_LOGGING_CATEGORY(lcTasks)   // "vantel.tasks": the to-do list and its history
Q_DECLARE_LOGGING_CATEGORY(lcTheme)   // "vantel.theme"
Q_DECLARE_LOGGING_CATEGORY(lcStorage) // "vantel.storage": the stored values under the preference keys
Q_DECLARE_LOGGING_CATEGORY(lcTray)    // "vantel.tray"
Q_DECLARE_LOGGING_CATEGORY(lcAudio)   // "vantel.audio"
