#pragma once

#include <QString>

class EngineView;

// Loads the app library and starts it in an engine view.
namespace AppLoader {
// The library's path: next to the program's own library folder, or as given in VANTEL_APP_LIBRARY.
QString defaultLibraryPath();
// Loads the library, looks up its entry and calls it. On failure returns false and sets `error`.
bool run(EngineView& view, const QString& libraryPath, QString* error);
} // namespace AppLoader
