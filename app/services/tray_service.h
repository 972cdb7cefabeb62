#pragma once

#include "provider_scope.h"
#include "tray_manager.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QObject>

#include <functional>

// The app's status item in the system tray: a generated icon followed by a short title (the
// timer's time left). A left press toggles the panel, a right press opens "Open Vantel" /
// "Quit Vantel".
class TrayService : public QObject {
    Q_OBJECT
public:
    explicit TrayService(TrayManager& tray);
    ~TrayService() override;

    // Wires the callbacks, then installs the title (fails if that fails), starts the icon without
    // waiting for it, and installs the menu.
    QCoro::Task<> init(std::function<void()> onQuit, std::function<QCoro::Task<>()> onToggle);
    // Keeps `title` even when the tray refuses it; never fails.
    QCoro::Task<> setTitle(QString title);
    // Stops listening to tray events; icon, title and menu stay.
    void dispose();

    const QString& title() const { return title_; }
    // The title that init installs, in place of the default focus length's.
    void setStartTitle(const QString& title) { title_ = title; }

private:
    enum class MenuAction { None, Toggle, Quit };
    struct MenuEntry {
        TrayMenuItem item;
        MenuAction action = MenuAction::None;
    };

    QCoro::Task<> _trySetIcon();
    QCoro::Task<> _buildContextMenu();
    static QList<MenuEntry> contextMenu();
    void registerListener();
    void onMouseDown();
    void onRightMouseDown();
    void onMenuItemClick(int id);

    TrayManager* tray_;
    std::function<QCoro::Task<>()> onToggle_;
    std::function<void()> onQuit_;
    QString title_;
    // The most recently installed menu, which menu clicks are matched against.
    QList<MenuEntry> menu_;
    QList<QMetaObject::Connection> listener_;
};

inline const Provider<TrayService> trayService{
    [](ProviderScope& scope) { return new TrayService(scope.read(trayManagerProvider)); }};
