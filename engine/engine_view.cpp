#include "engine_view.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

EngineView::EngineView(QQuickWindow* window)
    : window_(window)
    , qmlEngine_(std::make_unique<QQmlEngine>()) {}

EngineView::~EngineView() {
    // The app's views go before the engine that runs them.
    qDeleteAll(window_->contentItem()->childItems());
}

PluginRegistrar& EngineView::registrarForPlugin(const QString& key) {
    PluginRegistrar*& registrar = registrars_[key];
    if (!registrar)
        registrar = new PluginRegistrar(key, messenger(), window_, this);
    return *registrar;
}
