#pragma once

#include "method_channel.h"
#include "tray_backend.h"

#include <QObject>

#include <memory>

class PluginRegistrar;

// Native half of the system tray: answers "tray_manager" calls (title, icon, menu, bounds, whether
// a tray host shows the item) on the platform's status item and reports its presses, menu clicks
// and the coming and going of tray hosts to the app.
class SystemTrayPlugin : public QObject {
    Q_OBJECT
public:
    static void registerWith(PluginRegistrar& registrar);

    SystemTrayPlugin(BinaryMessenger& messenger, std::unique_ptr<TrayBackend> backend,
                     QObject* parent = nullptr);
    ~SystemTrayPlugin() override;

private:
    MethodResponse handle(const MethodCall& call);
    MethodResponse setIcon(const QCborMap& args);
    MethodResponse setContextMenu(const QCborMap& args);
    void emitEvent(const QString& method, const QCborValue& arguments = QCborValue(nullptr));

    MethodChannel channel_;
    std::unique_ptr<TrayBackend> backend_;
    // What the backend shows, so that repeated values cost nothing.
    QString title_;
    bool hasTitle_ = false;
    QByteArray iconBytes_;
    QList<TrayMenuEntry> menu_;
    bool hasMenu_ = false;
};
