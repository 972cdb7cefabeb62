/*
 * Runs two platform requests, a window drag and a page launch, as coroutines whose outcome QML
 * never sees. Each invokable starts its private coroutine and hands the task to detach under a
 * label.
 */
#include "header_actions.h"
#include <QCoreApplication>

#include "detached_operation.h"
#include "url_launcher.h"
#include "window_manager.h"

using namespace Qt::StringLiterals;

const Provider<HeaderActions> headerActionsProvider{[](ProviderScope& scope) {
    return new HeaderActions(scope.read(windowManagerProvider), scope.read(urlLauncherProvider));
}};

// Only the addresses are kept, so both services must outlive this object.
HeaderActions::HeaderActions(const WindowManager& windowManager, const UrlLauncher& urlLauncher)
    : windowManager_(&windowManager)
    , urlLauncher_(&urlLauncher) {}

QString HeaderActions::makerCredit() {
    return QCoreApplication::translate("InformationCard", "Made by the Vantel developers");
}
QString HeaderActions::makerAddress() {
    return u"vantel.app"_s;
}
QUrl HeaderActions::makerPage() {
    return QUrl(u"https://vantel.app"_s);
}

void HeaderActions::startDragging() {
    detach(dragWindow(), "HeaderActions.startDragging");
}
void HeaderActions::openMakerPage() {
    detach(launchMakerPage(), "HeaderActions.openMakerPage");
}

QCoro::Task<> HeaderActions::dragWindow() {
    // Only MethodError is dropped here; any other exception goes into the task that detach was
    // given.
    try {
        co_await windowManager_->startDragging();
    } catch (const MethodError&) {
        // The window simply stays where it is.
    }
}

QCoro::Task<> HeaderActions::launchMakerPage() {
    try {
        // A local lives in the coroutine's frame, so the URL stays valid while the launch is
        // suspended.
        const QUrl page = makerPage();
        co_await urlLauncher_->launch(page);
    } catch (const MethodError&) {
        // No browser opened; the popover stays as it is.
    }
}

HeaderActions* HeaderActions::create(QQmlEngine* engine, QJSEngine*) {
    return qmlSingleton(engine, headerActionsProvider);
}
