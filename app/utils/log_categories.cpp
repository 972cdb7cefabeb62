/*
 * Defines the logging categories the header declares, each with its runtime filter name.
 */
#include "log_categories.h"

Q_LOGGING_CATEGORY(lcApp, "vantel.app")
Q_LOGGING_CATEGORY(lcTasks, "vantel.tasks")
Q_LOGGING_CATEGORY(lcTheme, "vantel.theme")
Q_LOGGING_CATEGORY(lcStorage, "vantel.storage")
Q_LOGGING_CATEGORY(lcTray, "vantel.tray")
Q_LOGGING_CATEGORY(lcAudio, "vantel.audio")
