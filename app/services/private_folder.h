#pragma once

#include <QString>

// The folder for what the app writes while it runs (the tray icon's picture): `vantel` in the
// session's runtime folder where there is one and it can be made there, else the user's cache
// folder for the app. Created for the user alone; never the shared temporary folder, where
// another user's file or a planted link could be in the way. Throws std::runtime_error when
// neither can be made.
QString privateFolder();
