#include "engine_view.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

EngineView::EngineView(QQuickWindow* window)
    : window_(window) {}

EngineView::~EngineView() {
    // What the app has sent (a store's write) reaches its plug-in before either goes.
    connection_.deliverPending();
    // The app's views go before the engine that runs them.
    qDeleteAll(window_->contentItem()->childItems());
}

QQmlEngine& EngineView::qmlEngine() {
    if (!qmlEngine_)
        qmlEngine_ = std::make_unique<QQmlEngine>();
    return *qmlEngine_;
}

PluginRegistrar& EngineView::registrarForPlugin(const QString& key) {
    PluginRegistrar*& registrar = registrars_[key];
    if (!registrar)
        registrar = new PluginRegistrar(key, messenger(), window_, this);
    return *registrar;
}
