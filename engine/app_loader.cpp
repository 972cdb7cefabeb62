#include "app_loader.h"

#include "app_context.h"
#include "engine_view.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QQuickWindow>

namespace AppLoader {

QString defaultLibraryPath() {
    const QString overridden = qEnvironmentVariable("VANTEL_APP_LIBRARY");
    if (!overridden.isEmpty())
        return overridden;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../" VANTEL_LIBDIR "/libApp.so");
}

bool run(EngineView& view, const QString& libraryPath, QString* error) {
    // The library stays loaded for the life of the process: its views and types are in use until the end.
    QLibrary library(libraryPath);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto entry = reinterpret_cast<AppEntry>(library.resolve(appEntrySymbol));
    if (!entry) {
        if (error)
            *error = library.errorString();
        return false;
    }
    const AppContext context{&view.connection().app(), &view.appObjects(),
                             [&view]() -> QQmlEngine& { return view.qmlEngine(); }, view.window()->contentItem()};
    entry(&context);
    return true;
}

} // namespace AppLoader
