#include "app_main.h"

#include "accessible_quick_item.h"
#include "app_context.h"
#include "panel_placement.h"
#include "provider_scope.h"
#include "vantel_root.h"
#include "window_manager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {
const QSizeF panelSize{panelWidth, panelHeight};

void logError(const char* what) { qWarning().noquote() << "[VantelApp] start error:" << what; }

// A program whose start failed has no tray item and cannot be reached, yet a later start would
// hand over to it: it ends instead, with a failure status, and the next start begins afresh.
void endAfterFailedStart() {
    // Queued, so that it also ends an event loop that has not started yet.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}
} // namespace

namespace app {

QCoro::Task<> applyWindowOptions(ProviderScope& scope) {
    const WindowManager& window = scope.read(windowManagerProvider);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpr = screen ? screen->devicePixelRatio() : 1.0;

    co_await window.ensureInitialized();
    co_await window.waitUntilReadyToShow();
    const QString hidden = u"hidden"_s;
    co_await window.setTitleBarStyle(hidden, false);
    if (co_await window.isFullScreen())
        co_await window.setFullScreen(false);
    if (co_await window.isMaximized())
        co_await window.unmaximize();
    if (co_await window.isMinimized())
        co_await window.restore();
    co_await window.setSize(panelSize, dpr);
    co_await window.setMinimumSize(panelSize, dpr);
    co_await window.setMaximumSize(panelSize, dpr);
    co_await window.setBackgroundColor(Qt::transparent);
    co_await window.setSkipTaskbar(true);
    co_await window.setHasShadow(true);
}

namespace {
// The application frame and everything in it, filling `contentItem`.
void buildPage(VantelRoot& root, ProviderScope& scope, QQmlEngine& engine, QQuickItem& contentItem) {
    scope.attachTo(engine);
    // The module's QML files are compiled into this library under this prefix.
    engine.addImportPath(u"qrc:/qt/qml"_s);
    installAccessibleQuickItems();
    QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/Vantel/main/VantelApp.qml"_s));
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
        return;
    }
    QObject* view = component.createWithInitialProperties({{u"root"_s, QVariant::fromValue(&root)}});
    auto* item = qobject_cast<QQuickItem*>(view);
    item->setParentItem(&contentItem);
    item->setParent(&contentItem);
}
} // namespace

VantelRoot* mount(ProviderScope& scope, QmlEngineSource qmlEngine, QQuickItem& contentItem) {
    auto* root = new VantelRoot(scope, &scope);
    QObject::connect(root, &VantelRoot::startFailed, root, &endAfterFailedStart);
    // Built when the panel first opens: the tray item docks without waiting for Qt Quick to load
    // the views, and a panel that is never opened costs no memory.
    root->setPageBuilder([root, &scope, qmlEngine = std::move(qmlEngine), &contentItem] {
        buildPage(*root, scope, qmlEngine(), contentItem);
    });
    root->scheduleInit();
    return root;
}

QCoro::Task<VantelRoot*> main(ProviderScope& scope, QmlEngineSource qmlEngine, QQuickItem& contentItem) {
    co_await applyWindowOptions(scope);
    co_return mount(scope, std::move(qmlEngine), contentItem);
}

} // namespace app

namespace {
QCoro::Task<> runEntry(ProviderScope& scope, QmlEngineSource qmlEngine, QQuickItem& contentItem) {
    try {
        co_await app::main(scope, std::move(qmlEngine), contentItem);
    } catch (const std::exception& error) {
        // Nothing in the entry is guarded: the app is not mounted.
        logError(error.what());
        endAfterFailedStart();
    }
}
} // namespace

extern "C" Q_DECL_EXPORT void vantel_app_main(const AppContext* context) {
    // The scope and every store in it live until the process ends.
    auto* scope = new ProviderScope(*context->messenger, context->appObjects);
    runEntry(*scope, context->qmlEngine, *context->contentItem);
}
