#pragma once

#include "notifier.h"
#include "provider_scope.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class SettingsNotifier;

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The timer's two enumerations. QML reads a value only through its enum's name when the
// value begins with a small letter (`TimerTypes.TimerMode.focus`, `TimerTypes.TimerPhase.running`);
// C++ uses the plain names below.
namespace TimerTypes {
Q_NAMESPACE
QML_ELEMENT
enum class TimerMode { focus, shortBreak, longBreak };
Q_ENUM_NS(TimerMode)
enum class TimerPhase { idle, running, paused, done };
Q_ENUM_NS(TimerPhase)
} // namespace TimerTypes
using TimerTypes::TimerMode;
using TimerTypes::TimerPhase;

// The default full lengths, in seconds; the settings store may choose others.
qint64 fullLength(TimerMode mode);
// "TimerMode.focus", "TimerPhase.idle", …
QString toString(TimerMode mode);
QString toString(TimerPhase phase);

// The fields TimerState::copyWith may replace; the mode is never among them.
struct TimerStateChanges {
    std::optional<TimerPhase> phase = std::nullopt;
    std::optional<qint64> remaining = std::nullopt;
    std::optional<bool> alarmVisible = std::nullopt;
};

// The timer's one immutable value. It has no value equality on purpose: two states are the
// same only if they are the same object, so every replacement counts as a change.
class TimerState {
public:
    using Changes = TimerStateChanges;

    // `length` is the session's full length; without one, the mode's default.
    TimerState(TimerMode mode, TimerPhase phase, qint64 remaining, bool alarmVisible,
               std::optional<qint64> length = std::nullopt)
        : mode(mode)
        , phase(phase)
        , remaining(remaining)
        , alarmVisible(alarmVisible)
        , length(length.value_or(fullLength(mode))) {}

    const TimerMode mode;
    const TimerPhase phase;
    const qint64 remaining;
    const bool alarmVisible;
    // Fixed when the session begins: a length chosen later applies to the next session.
    const qint64 length;

    // A new state with the given fields replaced, e.g. `copyWith({.phase = TimerPhase::paused})`.
    std::shared_ptr<const TimerState> copyWith(const Changes& changes = {}) const;
    // MM:SS; minutes above 99 are written in full.
    QString displayTime() const;
    // Remaining over the session's full length, not clamped.
    double progress() const;
};

// Focus, idle, 25 minutes, no alarm: the state of every start of the application.
extern const std::shared_ptr<const TimerState> initialTimerState;

// A periodic tick source. Destroying it (or cancel()) stops it for good.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void cancel() = 0;
};
// Makes a ticker that calls `onFire` every `period`, first one period after creation.
using TickerFactory =
    std::function<std::unique_ptr<Ticker>(std::chrono::milliseconds period, std::function<void()> onFire)>;
// Tickers on the event loop's timers.
TickerFactory eventLoopTickers();

// A focus countdown that ran to zero: from its first start to its end, its full length and
// the task that was at the top of the list when it began.
struct FocusRun {
    qint64 startMicros = 0;
    qint64 endMicros = 0;
    qint64 lengthSeconds = 0;
    QString topTask;
};

// What the focus record needs of the timer: `topTask` is asked when a focus countdown starts
// from idle, `ranToZero` told when it reaches zero. A reset or a mode switch before that ends
// the countdown unrecorded.
struct FocusHook {
    std::function<QString()> topTask;
    std::function<void(const FocusRun&)> ranToZero;
};

// The timer store: counts a running countdown down against the wall clock and reports the
// tray title and the alarm through two callbacks that the panel root installs.
class TimerNotifier : public Notifier {
    Q_OBJECT
    // A running countdown replaces the state twice a second while most of what the views show
    // stays the same: each property tells its bindings only when its own value changed.
    Q_PROPERTY(TimerTypes::TimerMode mode READ mode NOTIFY countdownChanged)
    Q_PROPERTY(TimerTypes::TimerPhase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(qint64 remaining READ remaining NOTIFY countdownChanged)
    Q_PROPERTY(QString displayTime READ displayTime NOTIFY countdownChanged)
    Q_PROPERTY(double progress READ progress NOTIFY countdownChanged)
    // The lengths the pills offer, in minutes.
    Q_PROPERTY(int focusMinutes READ focusMinutes NOTIFY lengthsChanged)
    Q_PROPERTY(int shortBreakMinutes READ shortBreakMinutes NOTIFY lengthsChanged)
    Q_PROPERTY(int longBreakMinutes READ longBreakMinutes NOTIFY lengthsChanged)
    Q_PROPERTY(bool alarmVisible READ alarmVisible NOTIFY alarmVisibleChanged)
public:
    static constexpr std::chrono::milliseconds tickPeriod{500};

    // `clock` gives the wall clock in microseconds since the epoch. Without `settings`, the
    // default lengths and a mode that never moves on.
    explicit TimerNotifier(std::function<qint64()> clock, TickerFactory tickers = eventLoopTickers(),
                           SettingsNotifier* settings = nullptr);

    std::shared_ptr<const TimerState> state() const { return state_; }

    TimerMode mode() const { return state_->mode; }
    TimerPhase phase() const { return state_->phase; }
    qint64 remaining() const { return state_->remaining; }
    QString displayTime() const { return state_->displayTime(); }
    double progress() const { return state_->progress(); }
    bool alarmVisible() const { return state_->alarmVisible; }
    int focusMinutes() const { return int(lengthOf(TimerMode::focus) / 60); }
    int shortBreakMinutes() const { return int(lengthOf(TimerMode::shortBreak) / 60); }
    int longBreakMinutes() const { return int(lengthOf(TimerMode::longBreak) / 60); }
    // The full length a session of `mode` begins with now, in seconds.
    qint64 lengthOf(TimerMode mode) const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void switchMode(TimerTypes::TimerMode mode);
    Q_INVOKABLE void dismissAlarm();

    void _tick();
    QString _trayIdleTitle() const;

    // Set exactly while the phase is running.
    std::unique_ptr<Ticker> ticker;
    // The instant the running countdown reaches zero, in microseconds since the epoch.
    std::optional<qint64> endTime;
    std::function<void(bool)> onAlarm;
    std::function<void(const QString&)> onTrayTitle;
    FocusHook focusHook;
    // A session of the given mode reached zero and the next one started by itself: no alarm,
    // the bell is to strike once.
    std::function<void(TimerMode)> onSessionEnded;

signals:
    // After stateChanged, when the mode or the remaining seconds differ from the last state's.
    void countdownChanged();
    void phaseChanged();
    void alarmVisibleChanged();
    void lengthsChanged();

private:
    void onSettingsChanged();
    // Counts the session that just reached zero into the cycle.
    void countEnded(TimerMode ended);
    TimerMode nextMode(TimerMode ended) const;
    std::shared_ptr<const TimerState> idleState(TimerMode mode) const;
    void setState(std::shared_ptr<const TimerState> next);
    void stopTicker();
    void beginFocusRun(qint64 now);
    void endFocusRun(qint64 end);

    std::function<qint64()> clock_;
    TickerFactory tickers_;
    SettingsNotifier* settings_;
    // The lengths last told to the views, in seconds.
    std::array<qint64, 3> lengths_;
    std::shared_ptr<const TimerState> state_ = initialTimerState;
    // The focus countdown under way, from its start (from idle, or by itself after a break)
    // until it ends; told to the hook when it runs to zero.
    std::optional<FocusRun> focusRun_;
};

extern const Provider<TimerNotifier> timerProvider;

struct TimerNotifierForeign {
    Q_GADGET
    QML_FOREIGN(TimerNotifier)
    QML_NAMED_ELEMENT(TimerNotifier)
    QML_SINGLETON
public:
    static TimerNotifier* create(QQmlEngine* engine, QJSEngine*) {
        return qmlSingleton(engine, timerProvider);
    }
};
