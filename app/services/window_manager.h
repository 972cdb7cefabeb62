#pragma once

#include "method_channel.h"
#include "provider_scope.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QSizeF>

// The app's client of the window-management plug-in. Every call throws MethodError on failure.
class WindowManager : public QObject {
    Q_OBJECT
public:
    // Installs the event handler, so blurred() can be emitted from here on.
    explicit WindowManager(BinaryMessenger& messenger);

    QCoro::Task<> ensureInitialized() const;
    QCoro::Task<> waitUntilReadyToShow() const;
    QCoro::Task<> setTitleBarStyle(QString titleBarStyle, bool windowButtonVisibility) const;
    QCoro::Task<bool> isFullScreen() const;
    QCoro::Task<> setFullScreen(bool isFullScreen) const;
    QCoro::Task<bool> isMaximized() const;
    QCoro::Task<> unmaximize() const;
    QCoro::Task<bool> isMinimized() const;
    QCoro::Task<> restore() const;
    // Resizes and keeps the place.
    QCoro::Task<> setSize(QSizeF size, double devicePixelRatio) const;
    // Moves and keeps the size.
    QCoro::Task<> setPosition(QPointF position, double devicePixelRatio) const;
    QCoro::Task<> setMinimumSize(QSizeF size, double devicePixelRatio) const;
    QCoro::Task<> setMaximumSize(QSizeF size, double devicePixelRatio) const;
    QCoro::Task<> setBackgroundColor(QColor color) const;
    QCoro::Task<> setSkipTaskbar(bool isSkipTaskbar) const;
    // The title the taskbar and the window switcher show.
    QCoro::Task<> setTitle(QString title) const;
    QCoro::Task<> setHasShadow(bool hasShadow) const;
    QCoro::Task<> show() const;
    QCoro::Task<> hide() const;
    QCoro::Task<> focus() const;
    QCoro::Task<> startDragging() const;

signals:
    // The window lost the focus.
    void blurred();
    // The window was hidden, also by the window manager (closed from the taskbar).
    void hidden();

private:
    // Sends `method` with a null argument; an answer that is not a boolean counts as false.
    QCoro::Task<bool> query(QString method) const;
    // Sends `method` and ignores the answer's value; empty `arguments` go out as null.
    QCoro::Task<> invoke(QString method, QCborMap arguments) const;

    MethodChannel channel_;
};

inline const Provider<WindowManager> windowManagerProvider{
    [](ProviderScope& scope) { return new WindowManager(scope.messenger()); }};
