#pragma once

#include "method_channel.h"
#include "provider_scope.h"

#include <QList>
#include <QObject>
#include <QRectF>

#include <optional>

// One entry of the tray's context menu as the plug-in receives it.
struct TrayMenuItem {
    enum class Type { Normal, Separator };

    int id = 0;
    Type type = Type::Normal;
    QString label;
    bool disabled = false;
};

// The app's client of the system-tray plug-in ("tray_manager"). Calls throw MethodError on
// failure; the plug-in's events arrive as signals.
class TrayManager : public QObject {
    Q_OBJECT
public:
    explicit TrayManager(BinaryMessenger& messenger);

    QCoro::Task<> setTitle(QString title) const;
    // The PNG file at `iconPath` in its own colours, left of the title.
    QCoro::Task<> setIcon(QString iconPath) const;
    QCoro::Task<> setContextMenu(QList<TrayMenuItem> items) const;
    QCoro::Task<> popUpContextMenu() const;
    // The icon's rectangle in screen coordinates (logical pixels), or nothing when the tray cannot tell.
    QCoro::Task<std::optional<QRectF>> getBounds(double devicePixelRatio) const;
    // Whether some tray host shows the item now; nothing when the plug-in cannot tell.
    QCoro::Task<std::optional<bool>> isHostAvailable() const;

signals:
    void trayIconMouseDown();
    void trayIconMouseUp();
    void trayIconRightMouseDown();
    void trayIconRightMouseUp();
    void trayMenuItemClick(int id);
    // A tray host began or stopped showing the item.
    void trayHostChanged(bool available);

private:
    MethodResponse handleEvent(const MethodCall& call);

    MethodChannel channel_;
};

inline const Provider<TrayManager> trayManagerProvider{
    [](ProviderScope& scope) { return new TrayManager(scope.messenger()); }};
