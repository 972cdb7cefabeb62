#include "app_main.h"

#include "accessible_quick_item.h"
#include "app_context.h"
#include "focus_record_provider.h"
#include "log_categories.h"
#include "page_build.h"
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
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
const QSizeF panelSize{panelWidth, panelHeight};

void logError(const char* what) { qCWarning(lcApp).noquote() << "[VantelApp] start error:" << what; }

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
// Short enough that a tick, a tray update or a click waits no longer than a frame.
constexpr std::chrono::milliseconds buildSlice{5};

// Begins building the application frame and everything in it, to fill `contentItem`.
PageBuild* startPage(VantelRoot& root, ProviderScope& scope, QQmlEngine& engine, QQuickItem& contentItem) {
    scope.attachTo(engine);
    // The module's QML files are compiled into this library under this prefix.
    engine.addImportPath(u"qrc:/qt/qml"_s);
    installAccessibleQuickItems();
    const auto place = [&scope, &contentItem](QObject* view) {
        if (auto* item = qobject_cast<QQuickItem*>(view)) {
            item->setParentItem(&contentItem);
            item->setParent(&contentItem);
        }
        // The focus record waits for the page, so that reading it never delays the start.
        QTimer::singleShot(0, &scope, [&scope] { scope.read(focusRecordProvider).load(); });
    };
    auto* build = new PageBuild(engine, QUrl(u"qrc:/qt/qml/Vantel/main/VantelApp.qml"_s),
                                {{u"root"_s, QVariant::fromValue(&root)}}, place, buildSlice, &root);
    build->start();
    return build;
}
} // namespace

VantelRoot* mount(ProviderScope& scope, QmlEngineSource qmlEngine, QQuickItem& contentItem) {
    auto* root = new VantelRoot(scope, &scope);
    QObject::connect(root, &VantelRoot::startFailed, root, &endAfterFailedStart);
    // Built once the tray item is in place: it docks without waiting for Qt Quick to load the
    // views, and the first opening finds them ready.
    auto build = std::make_shared<PageBuild*>(nullptr);
    const auto started = [=, &scope, &contentItem]() -> PageBuild& {
        if (!*build)
            *build = startPage(*root, scope, qmlEngine(), contentItem);
        return **build;
    };
    root->setPageBuilder({[started] { started(); }, [started] { started().complete(); }});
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
