#pragma once

#include "method_channel.h"

#include <QObject>
#include <QPointer>

class PluginRegistrar;
class QQuickWindow;

// Native half of window management: answers "window_manager" calls on the host's window
// and reports the window's focus changes to the app as "onEvent" calls.
class WindowManagerPlugin : public QObject {
    Q_OBJECT
public:
    static void registerWith(PluginRegistrar& registrar);

    WindowManagerPlugin(BinaryMessenger& messenger, QQuickWindow* window, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MethodResponse handle(const MethodCall& call);
    void emitEvent(const QString& name);
    void reportFocus();
    void setFlag(Qt::WindowType flag, bool on);
    // A tool window without a taskbar entry, or an ordinary one with it.
    void setSkipTaskbar(bool skip);

    MethodChannel channel_;
    QPointer<QQuickWindow> window_;
    bool hasShadow_ = true;
    bool skipTaskbar_ = false;
    // A window-manager move started by "startDragging" and not yet ended.
    bool systemMove_ = false;
    bool reportedActive_ = false;
};
