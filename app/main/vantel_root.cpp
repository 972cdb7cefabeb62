#include "vantel_root.h"

#include "audio_service.h"
#include "detached_operation.h"
#include "focus_record_provider.h"
#include "history_provider.h"
#include "log_categories.h"
#include "notification_service.h"
#include "panel_placement.h"
#include "pending_writes.h"
#include "provider_scope.h"
#include "quotes_provider.h"
#include "screen_retriever.h"
#include "settings_provider.h"
#include "tasks_provider.h"
#include "theme_provider.h"
#include "timer_provider.h"
#include "tray_manager.h"
#include "tray_service.h"
#include "window_manager.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
double devicePixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QString alarmMessage(TimerMode mode) {
    return mode == TimerMode::focus ? QCoreApplication::translate("Notification", "Focus time's up! 🍅")
                                    : QCoreApplication::translate("Notification", "Break over!");
}

// A query that fails at every opening is told once.
void logOnce(bool& logged, const char* prefix, const char* what) {
    if (!std::exchange(logged, true))
        qCWarning(lcApp).noquote() << QString::fromUtf8(prefix) + QString::fromUtf8(what);
}

QString windowTitle(const TimerNotifier& timer) {
    return timer.phase() == TimerPhase::running ? timer.displayTime() + u" — Vantel"_s : u"Vantel"_s;
}

void logInitError(const char* what, const char* trace) {
    qCDebug(lcApp).noquote() << u"[VantelRoot] _init error: %1\n%2"_s.arg(QString::fromUtf8(what),
                                                                          QString::fromUtf8(trace));
}
} // namespace

VantelRoot::VantelRoot(ProviderScope& scope, QObject* parent)
    : QObject(parent)
    , scope_(&scope)
    , commands_(*this, scope) {
    connect(&scope.read(windowManagerProvider), &WindowManager::blurred, this, &VantelRoot::onWindowBlur);
    // A window closed from the taskbar is hidden: the next start shows it again.
    connect(&scope.read(windowManagerProvider), &WindowManager::hidden, this, [this] { panelVisible_ = false; });
    const TimerNotifier& timer = scope.read(timerProvider);
    alarmShown_ = timer.alarmVisible();
    connect(&timer, &Notifier::stateChanged, this, &VantelRoot::onTimerChanged);
    hostWait_.setSingleShot(true);
    hostWait_.setInterval(std::chrono::seconds(2));
    connect(&hostWait_, &QTimer::timeout, this, [this] { detach(becomeWindow(), "VantelRoot.becomeWindow"); });
}

VantelRoot::~VantelRoot() {
    // Cut before the tray is disposed of, so that a blur arriving meanwhile cannot start a hide on
    // a half-destroyed object.
    disconnect(&scope_->read(windowManagerProvider), nullptr, this, nullptr);
    scope_->read(trayService).dispose();
}

void VantelRoot::scheduleInit() {
    // The window is never shown before the first tray click, so no frame is drawn at start;
    // start-up runs once the event loop has taken its first turn.
    QTimer::singleShot(0, this, [this] { detach(runInit(), "VantelRoot.init"); });
}

QCoro::Task<> VantelRoot::runInit() {
    const QPointer<VantelRoot> self(this);
    try {
        co_await _init();
        if (!self)
            co_return;
        commands_.ready();
        // The tray item is in place: the loop's next turns build the page, and a loop that has
        // ended (start-up may finish as the program's last messages are delivered) builds none.
        QTimer::singleShot(0, this, [this] {
            if (page_.start)
                page_.start();
        });
        co_return;
    } catch (const std::exception& error) {
        logInitError(error.what(), "  at VantelRoot::_init");
    } catch (...) {
        logInitError("unknown error", "  at VantelRoot::_init");
    }
    if (self)
        emit startFailed();
}

QCoro::Task<> VantelRoot::_init() {
    // The scope outlives the root; the root itself is checked after the waits.
    ProviderScope& scope = *scope_;
    const QPointer<VantelRoot> self(this);
    co_await scope.read(themeProvider).load();
    co_await scope.read(tasksProvider).load();
    co_await scope.read(historyProvider).load();
    co_await scope.read(quotesProvider).load();
    co_await scope.read(settingsProvider).load();
    if (!self)
        co_return;

    _wireAlarm();
    TimerNotifier& timer = scope.read(timerProvider);
    TrayService& tray = scope.read(trayService);
    scope.read(focusRecordProvider).recordFrom(timer, scope.read(tasksProvider));
    // The chosen focus length, before the tray shows its first title.
    tray.setStartTitle(timer._trayIdleTitle());
    timer.onTrayTitle = [&tray, self](const QString& title) {
        detach(tray.setTitle(title), "TrayService.setTitle");
        if (self)
            self->updateWindowTitle();
    };
    PendingWrites& writes = scope.read(pendingWritesProvider);
    std::function<void()> onQuit = [&writes] {
        // A change stored nowhere yet is written once more on the way out of the event loop.
        if (!writes.reason().isEmpty()) {
            QCoreApplication::exit(0);
            return;
        }
        // Else quit at once: nothing to hide or stop first, every write is already on disk.
        std::fflush(nullptr);
        std::_Exit(0);
    };
    std::function<QCoro::Task<>()> onToggle = [self]() -> QCoro::Task<> {
        if (self)
            co_await self->_togglePanel();
    };
    co_await tray.init(onQuit, onToggle);
    // The item takes presses from here on: one that came while start-up went on keeps its panel.
    if (self && !opening_ && !panelVisible_)
        co_await scope.read(windowManagerProvider).hide();
    if (!self)
        co_return;

    // A desktop without a tray host gets the panel as a window, once a host has had its chance.
    TrayManager& trayManager = scope.read(trayManagerProvider);
    connect(&trayManager, &TrayManager::trayHostChanged, this, &VantelRoot::onTrayHostChanged);
    const std::optional<bool> hostAvailable = co_await trayManager.isHostAvailable();
    if (hostAvailable == false && self) {
        onTrayHostChanged(false);
        co_await qCoro(this, &VantelRoot::trayHostSettled);
    }
}

void VantelRoot::_wireAlarm() {
    AudioService& audio = scope_->read(audioService);
    const SettingsNotifier& settings = scope_->read(settingsProvider);
    TimerNotifier& timer = scope_->read(timerProvider);
    timer.onAlarm = [&audio, &settings](bool on) {
        if (on)
            detach(audio.start(settings.bellVolume()), "AudioService.start");
        else
            detach(audio.stop(), "AudioService.stop");
    };
    timer.onSessionEnded = [this, &audio, &settings](TimerMode ended) {
        detach(audio.strike(settings.bellVolume()), "AudioService.strike");
        announce(ended);
    };
    // The user hears the level just chosen.
    connect(&settings, &SettingsNotifier::bellVolumeChosen, this, [&audio](int volume) {
        detach(audio.strike(volume), "AudioService.strike");
    });
}

QCoro::Task<> VantelRoot::_togglePanel() {
    if (panelVisible_)
        co_await _hidePanel();
    else
        co_await _showPanel();
}

QCoro::Task<> VantelRoot::_showPanel() {
    const QPointer<VantelRoot> self(this);
    opening_ = true;
    const auto opened = qScopeGuard([self] {
        if (self)
            self->opening_ = false;
    });
    TimerNotifier& timer = scope_->read(timerProvider);
    if (timer.state()->alarmVisible) {
        timer.dismissAlarm();
        detach(scope_->read(audioService).stop(), "AudioService.stop");
    }
    // A session that ended and went on by itself was announced without an alarm: seen now.
    if (std::exchange(announced_, false))
        detach(scope_->read(notificationService).withdraw(), "NotificationService.withdraw");
    scope_->read(focusRecordProvider).followToday();
    // Every opening asks for one new quotation; the panel does not wait for it.
    detach(scope_->read(quotesProvider).fetchNew(), "QuotesNotifier.fetchNew");
    // A window stays where it was put or dragged.
    if (!windowed_)
        co_await _positionBelowTray();
    if (!self)
        co_return;
    if (page_.complete)
        std::exchange(page_, {}).complete();
    const WindowManager& window = scope_->read(windowManagerProvider);
    co_await window.show();
    co_await window.focus();
    if (self)
        panelVisible_ = true;
}

QCoro::Task<> VantelRoot::_positionBelowTray() {
    const QPointer<VantelRoot> self(this);
    const double dpr = devicePixelRatio();
    std::optional<QRectF> icon;
    try {
        icon = co_await scope_->read(trayManagerProvider).getBounds(dpr);
    } catch (const std::exception& error) {
        if (self)
            logOnce(boundsFailureLogged_, "[VantelRoot] tray bounds unknown: ", error.what());
    }
    if (!self)
        co_return;
    const QList<ScreenArea> screens = co_await displays();
    if (!self)
        co_return;
    // Without the icon's place, the panel opens on the screen the user is looking at.
    std::optional<QPointF> pointer;
    try {
        pointer = co_await scope_->read(screenRetrieverProvider).getCursorScreenPoint();
    } catch (const std::exception&) {
        // Then on the primary screen.
    }
    if (!self)
        co_return;
    if (icon) {
        try {
            co_await _placeWindow(placePanel(icon, screens, pointer));
            co_return;
        } catch (const std::exception&) {
            // Fall back to the place without the icon below.
        }
    }
    co_await _placeWindow(placePanel(std::nullopt, screens, pointer));
}

// Asked at every placing: the bar may have moved or a screen been plugged in since the last.
QCoro::Task<QList<ScreenArea>> VantelRoot::displays() {
    const QPointer<VantelRoot> self(this);
    try {
        co_return co_await scope_->read(screenRetrieverProvider).getAllDisplays();
    } catch (const std::exception& error) {
        if (self)
            logOnce(screensFailureLogged_, "[VantelRoot] screens unknown: ", error.what());
    }
    co_return {};
}

QCoro::Task<> VantelRoot::_placeWindow(PanelPlacement placement) {
    const QPointer<VantelRoot> self(this);
    const WindowManager& window = scope_->read(windowManagerProvider);
    const double dpr = devicePixelRatio();
    if (placement.height != windowHeight_) {
        const QSizeF size{panelWidth, placement.height};
        co_await window.setMinimumSize(size, dpr);
        co_await window.setMaximumSize(size, dpr);
        co_await window.setSize(size, dpr);
        if (!self)
            co_return;
        windowHeight_ = placement.height;
    }
    co_await window.setPosition(placement.position, dpr);
}

QCoro::Task<> VantelRoot::_hidePanel() {
    const QPointer<VantelRoot> self(this);
    co_await scope_->read(windowManagerProvider).hide();
    if (self)
        panelVisible_ = false;
}

void VantelRoot::onTimerChanged() {
    const TimerNotifier& timer = scope_->read(timerProvider);
    const bool wasShown = std::exchange(alarmShown_, timer.alarmVisible());
    if (alarmShown_ == wasShown)
        return;
    if (alarmShown_)
        announce(timer.mode());
    else if (std::exchange(announced_, false))
        detach(scope_->read(notificationService).withdraw(), "NotificationService.withdraw");
}

void VantelRoot::announce(TimerMode ended) {
    if (panelVisible_ || opening_)
        return;
    announced_ = true;
    detach(scope_->read(notificationService).notify(alarmMessage(ended)), "NotificationService.notify");
}

void VantelRoot::hidePanel() { detach(_hidePanel(), "VantelRoot.hide"); }

void VantelRoot::onWindowBlur() {
    // A window stays when another one takes the focus.
    if (panelVisible_ && !windowed_)
        detach(_hidePanel(), "VantelRoot.hide");
}

void VantelRoot::onTrayHostChanged(bool available) {
    if (available) {
        hostWait_.stop();
        if (windowed_)
            detach(becomeTrayPanel(), "VantelRoot.becomeTrayPanel");
        emit trayHostSettled();
    } else if (!windowed_ && !hostWait_.isActive()) {
        // A tray that restarts, or hands the item from one host to another, comes back soon.
        hostWait_.start();
    }
}

QCoro::Task<> VantelRoot::becomeWindow() {
    const QPointer<VantelRoot> self(this);
    const auto settled = qScopeGuard([self] {
        if (self)
            emit self->trayHostSettled();
    });
    windowed_ = true;
    emit windowedChanged();
    const WindowManager& window = scope_->read(windowManagerProvider);
    try {
        co_await window.setSkipTaskbar(false);
        if (!self)
            co_return;
        windowTitle_.clear();
        updateWindowTitle();
        // Shown, so that a desktop without a tray shows Vantel at all; at the top right of the
        // primary screen, where a tray would have put it without an icon.
        if (!panelVisible_) {
            const QList<ScreenArea> screens = co_await displays();
            if (self)
                co_await _placeWindow(placePanel(std::nullopt, screens, std::nullopt));
            if (self)
                co_await _showPanel();
        }
    } catch (const std::exception& error) {
        qCWarning(lcApp).noquote() << u"[VantelRoot] cannot show the panel as a window: "_s
                                          + QString::fromUtf8(error.what());
    }
}

QCoro::Task<> VantelRoot::becomeTrayPanel() {
    windowed_ = false;
    emit windowedChanged();
    try {
        // A panel that is shown stays so, until it loses the focus.
        co_await scope_->read(windowManagerProvider).setSkipTaskbar(true);
    } catch (const std::exception& error) {
        qCWarning(lcApp).noquote() << u"[VantelRoot] cannot take the window off the taskbar: "_s
                                          + QString::fromUtf8(error.what());
    }
}

void VantelRoot::updateWindowTitle() {
    if (!windowed_)
        return;
    const QString title = windowTitle(scope_->read(timerProvider));
    if (title == windowTitle_)
        return;
    windowTitle_ = title;
    // Not waited for; a refused title leaves the last one.
    detach(scope_->read(windowManagerProvider).setTitle(title), "WindowManager.setTitle");
}
