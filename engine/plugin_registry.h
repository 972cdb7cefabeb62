#pragma once

#include "binary_messenger.h"

#include <QObject>
#include <QString>

class QQuickWindow;

// What one plug-in gets to attach itself to the engine: the host's end of the messenger
// and the window. The registrar owns the plug-in's objects (make them its children).
class PluginRegistrar : public QObject {
    Q_OBJECT
public:
    PluginRegistrar(QString key, BinaryMessenger& messenger, QQuickWindow* window, QObject* parent = nullptr);

    const QString& key() const { return key_; }
    BinaryMessenger& messenger() const { return *messenger_; }
    QQuickWindow* window() const { return window_; }

private:
    QString key_;
    BinaryMessenger* messenger_;
    QQuickWindow* window_;
};

class PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    // The registrar of the plug-in with this key, created on first request.
    virtual PluginRegistrar& registrarForPlugin(const QString& key) = 0;
};
