#pragma once

#include "binary_messenger.h"
#include "plugin_registry.h"

#include <QHash>
#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickWindow;

// The embedding of the app in a host window: the QML engine, the messenger between
// app and host, and the plug-in registry. Must go before the window does.
class EngineView : public QObject, public PluginRegistry {
    Q_OBJECT
public:
    explicit EngineView(QQuickWindow* window);
    ~EngineView() override;

    QQuickWindow* window() const { return window_; }
    QQmlEngine& qmlEngine() const { return *qmlEngine_; }
    MessengerConnection& connection() { return connection_; }
    // The host's end: plug-ins and host channels talk here.
    BinaryMessenger& messenger() { return connection_.host(); }

    PluginRegistrar& registrarForPlugin(const QString& key) override;

private:
    QQuickWindow* window_;
    MessengerConnection connection_;
    std::unique_ptr<QQmlEngine> qmlEngine_;
    QHash<QString, PluginRegistrar*> registrars_;
};
