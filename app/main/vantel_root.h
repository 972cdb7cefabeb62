#pragma once

#include "instance_commands.h"
#include "panel_placement.h"
#include "timer_provider.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class ProviderScope;

// The panel's owner: loads the stores and installs the tray at start, then shows the window
// below the tray icon and hides it again. The only place that shows the window. Later starts
// of the program reach it through its instance commands.
class VantelRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the app's entry")
public:
    explicit VantelRoot(ProviderScope& scope, QObject* parent = nullptr);
    ~VantelRoot() override;

    bool panelVisible() const { return panelVisible_; }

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

signals:
    // Start-up ended with an error: the tray item may never appear.
    void startFailed();

private:
    QCoro::Task<> runInit();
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
    InstanceCommands commands_;
};
