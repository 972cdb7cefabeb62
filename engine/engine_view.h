#pragma once

#include "binary_messenger.h"
#include "plugin_registry.h"

#include <QHash>
#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickWindow;

// The embedding of the app in a host window: the messenger between app and host, the QML
// engine, the owner of the app's objects, and the plug-in registry. Must go before the window does.
class EngineView : public QObject, public PluginRegistry {
    Q_OBJECT
public:
    explicit EngineView(QQuickWindow* window);
    ~EngineView() override;

    QQuickWindow* window() const { return window_; }
    // Started at the first call: a program whose panel never opens never loads its views.
    QQmlEngine& qmlEngine();
    // What the app creates belongs here; it goes after the engine and before the messenger.
    QObject& appObjects() { return appObjects_; }
    MessengerConnection& connection() { return connection_; }
    // The host's end: plug-ins and host channels talk here.
    BinaryMessenger& messenger() { return connection_.host(); }

    PluginRegistrar& registrarForPlugin(const QString& key) override;

private:
    QQuickWindow* window_;
    MessengerConnection connection_;
    QObject appObjects_;
    std::unique_ptr<QQmlEngine> qmlEngine_;
    QHash<QString, PluginRegistrar*> registrars_;
};
