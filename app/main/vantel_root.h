#pragma once

#include "instance_commands.h"
#include "panel_placement.h"
#include "timer_provider.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class ProviderScope;

// The panel's owner: loads the stores and installs the tray at start, then shows the window
// below the tray icon and hides it again. The only place that shows the window. Later starts
// of the program reach it through its instance commands. Where no tray host shows the item, the
// panel is an ordinary window instead, until a host comes.
class VantelRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the app's entry")
    Q_PROPERTY(bool windowed READ windowed NOTIFY windowedChanged)
public:
    explicit VantelRoot(ProviderScope& scope, QObject* parent = nullptr);
    ~VantelRoot() override;

    bool panelVisible() const { return panelVisible_; }
    // No tray host shows the item: the panel is a window with a taskbar entry and a title,
    // shown at the start and kept on focus loss.
    bool windowed() const { return windowed_; }
    // How long a start, or a tray host that went away, waits for a host before the panel
    // becomes a window.
    void setHostWait(std::chrono::milliseconds wait) { hostWait_.setInterval(wait); }

    // Starts the start-up sequence after the current turn of the event loop.
    void scheduleInit();

    // The panel's page: begun in the background once start-up has finished, so that the first
    // opening only shows a ready window; an opening that comes first completes it at once.
    struct PageBuilder {
        std::function<void()> start;
        std::function<void()> complete;
    };
    void setPageBuilder(PageBuilder builder) { page_ = std::move(builder); }

    // The panel's onHide: hides without waiting.
    Q_INVOKABLE void hidePanel();

    QCoro::Task<> _init();
    // The timer's alarm rings and silences the bell (neither waited for).
    void _wireAlarm();
    QCoro::Task<> _togglePanel();
    QCoro::Task<> _showPanel();
    QCoro::Task<> _positionBelowTray();
    // Moves the window, and first resizes it where the placement is of another height.
    QCoro::Task<> _placeWindow(PanelPlacement placement);
    QCoro::Task<> _hidePanel();
    void onWindowBlur();
    void onTrayHostChanged(bool available);

signals:
    // Start-up ended with an error: the tray item may never appear.
    void startFailed();
    void windowedChanged();
    // A tray host shows the item, or the panel has become a window.
    void trayHostSettled();

private:
    QCoro::Task<> runInit();
    QCoro::Task<QList<ScreenArea>> displays();
    QCoro::Task<> becomeWindow();
    QCoro::Task<> becomeTrayPanel();
    // The time left while a countdown runs, for the taskbar; sent only in the window and when
    // it changed.
    void updateWindowTitle();
    // A countdown that ends while the panel is hidden is announced by the desktop too, until the
    // alarm is dismissed, reset or seen.
    void onTimerChanged();
    // Asks for the notification of a session that ended, unless the panel shows.
    void announce(TimerMode ended);

    ProviderScope* scope_;
    PageBuilder page_;
    bool panelVisible_ = false;
    bool opening_ = false;
    bool alarmShown_ = false;
    bool announced_ = false;
    // As the window options left it.
    double windowHeight_ = panelHeight;
    bool boundsFailureLogged_ = false;
    bool screensFailureLogged_ = false;
    bool windowed_ = false;
    // Runs while no tray host shows the item and the panel is not yet a window.
    QTimer hostWait_;
    QString windowTitle_;
    InstanceCommands commands_;
};
