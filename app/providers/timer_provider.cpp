/*
 * Runs the countdown by deriving the remaining seconds from a wall-clock end instant instead of
 * counting ticks. start() sets endTime and a ticker; _tick() recomputes the state and, at zero,
 * stops the ticker, counts the session, reports the focus run, then either starts the next session
 * or shows the alarm. The state is an immutable object that setState swaps, signalling what
 * differs. Settings supply the lengths and the focus count; without them the defaults hold and
 * nothing moves on. Steps at zero depend on their order, as later ones read what earlier ones
 * left.
 */
#include "timer_provider.h"

#include "settings_provider.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QTimer>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {
// Full lengths in seconds, indexed by TimerMode.
constexpr std::array<qint64, 3> fullLengths{1500, 300, 900};
constexpr qint64 microsPerSecond = 1'000'000;

QString twoDigits(qint64 value) {
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

template <class E> QString enumText(const char* typeName, E value) {
    return QString::fromLatin1(typeName) + u'.' +
           QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

class EventLoopTicker : public Ticker {
public:
    EventLoopTicker(std::chrono::milliseconds period, std::function<void()> onFire)
        : timer_(new QTimer) {
        timer_->setInterval(period);
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(onFire));
        timer_->start();
    }
    // The ticker may be dropped from inside its own firing, so the timer goes later.
    ~EventLoopTicker() override {
        cancel();
        timer_->deleteLater();
    }
    // Disconnecting as well as stopping keeps the callback from running again while the timer
    // object waits for its deferred deletion.
    void cancel() override {
        timer_->stop();
        timer_->disconnect();
    }

private:
    QTimer* timer_;
};
} // namespace

qint64 fullLength(TimerMode mode) {
    return fullLengths[std::size_t(mode)];
}

QString toString(TimerMode mode) {
    return enumText("TimerMode", mode);
}
QString toString(TimerPhase phase) {
    return enumText("TimerPhase", phase);
}

// Mode and length are carried over; leaving the length out would fall back to the mode's default
// and lose a chosen one.
std::shared_ptr<const TimerState> TimerState::copyWith(const Changes& changes) const {
    return std::make_shared<const TimerState>(mode, changes.phase.value_or(phase),
                                              changes.remaining.value_or(remaining),
                                              changes.alarmVisible.value_or(alarmVisible), length);
}

QString TimerState::displayTime() const {
    return twoDigits(remaining / 60) + u':' + twoDigits(remaining % 60);
}

double TimerState::progress() const {
    return double(remaining) / double(length);
}

const std::shared_ptr<const TimerState> initialTimerState =
    std::make_shared<const TimerState>(TimerMode::focus, TimerPhase::idle, 1500, false);

TickerFactory eventLoopTickers() {
    return [](std::chrono::milliseconds period, std::function<void()> onFire) -> std::unique_ptr<Ticker> {
        return std::make_unique<EventLoopTicker>(period, std::move(onFire));
    };
}

const Provider<TimerNotifier> timerProvider{[](ProviderScope& scope) {
    // The clock is read through the scope at each use, so a clock set later still counts.
    return new TimerNotifier([&scope] { return scope.nowMicros(); }, eventLoopTickers(),
                             &scope.read(settingsProvider));
}};

TimerNotifier::TimerNotifier(std::function<qint64()> clock, TickerFactory tickers, SettingsNotifier* settings)
    : clock_(std::move(clock))
    , tickers_(std::move(tickers))
    , settings_(settings)
    , lengths_(fullLengths) {
    if (settings_) {
        connect(settings_, &Notifier::stateChanged, this, &TimerNotifier::onSettingsChanged);
        // Run once by hand, as the initial state has the default 1500 seconds and the settings may
        // already differ.
        onSettingsChanged();
    }
}

qint64 TimerNotifier::lengthOf(TimerMode mode) const {
    if (!settings_)
        return fullLength(mode);
    const Settings& chosen = *settings_->state();
    const int minutes[] = {chosen.focusMinutes, chosen.shortBreakMinutes, chosen.longBreakMinutes};
    return qint64(minutes[std::size_t(mode)]) * 60;
}

std::shared_ptr<const TimerState> TimerNotifier::idleState(TimerMode mode) const {
    const qint64 length = lengthOf(mode);
    return std::make_shared<const TimerState>(mode, TimerPhase::idle, length, false, length);
}

void TimerNotifier::onSettingsChanged() {
    const std::array<qint64, 3> lengths{lengthOf(TimerMode::focus), lengthOf(TimerMode::shortBreak),
                                        lengthOf(TimerMode::longBreak)};
    if (std::exchange(lengths_, lengths) == lengths)
        return;
    emit lengthsChanged();
    // An idle session shows its new length at once; one under way keeps the length it began with.
    if (state_->phase != TimerPhase::idle || state_->length == lengthOf(state_->mode))
        return;
    setState(idleState(state_->mode));
    if (onTrayTitle)
        onTrayTitle(_trayIdleTitle());
}

void TimerNotifier::countEnded(TimerMode ended) {
    if (!settings_ || !settings_->moveToNext())
        return;
    if (ended == TimerMode::focus)
        settings_->setFocusDone(settings_->focusDone() + 1);
    else if (ended == TimerMode::longBreak)
        settings_->setFocusDone(0);
}

// Callers must have checked settings_ and run countEnded first: with longBreakAfter() at 4, the
// fourth focus session raises the count from 3 to 4, and 4 >= 4 picks the long break. The end of
// that break sets the count back to 0.
TimerMode TimerNotifier::nextMode(TimerMode ended) const {
    if (ended != TimerMode::focus)
        return TimerMode::focus;
    return settings_->focusDone() >= settings_->longBreakAfter() ? TimerMode::longBreak : TimerMode::shortBreak;
}

void TimerNotifier::stopTicker() {
    if (ticker)
        ticker->cancel();
    ticker.reset();
    endTime.reset();
}

void TimerNotifier::setState(std::shared_ptr<const TimerState> next) {
    const std::shared_ptr<const TimerState> last = state_;
    replaceState(state_, std::move(next));
    if (state_ == last)
        return;
    if (state_->mode != last->mode || state_->remaining != last->remaining)
        emit countdownChanged();
    if (state_->phase != last->phase)
        emit phaseChanged();
    if (state_->alarmVisible != last->alarmVisible)
        emit alarmVisibleChanged();
}

void TimerNotifier::start() {
    if (state_->phase == TimerPhase::done)
        return;
    const qint64 now = clock_();
    // Only a start from idle opens a new focus run; resuming after a pause keeps the first one,
    // with its start time and top task.
    if (state_->phase == TimerPhase::idle)
        beginFocusRun(now);
    // Setting the end anew leaves paused time out: 600 seconds left at resume put the end
    // 600,000,000 microseconds from now.
    endTime = now + state_->remaining * microsPerSecond;
    setState(state_->copyWith({.phase = TimerPhase::running}));
    if (ticker)
        ticker->cancel();
    ticker = tickers_(tickPeriod, [this] { _tick(); });
}

void TimerNotifier::_tick() {
    if (!endTime)
        return;
    // The division below drops fractions: half a second into 1500 seconds, 1499.5 becomes 1499,
    // and zero is reached when less than one second is left. A late tick can give a negative
    // number, which is raised to 0.
    const qint64 now = clock_();
    // Recomputed from the end instant each time: late or missed ticks cost nothing.
    qint64 secs = (*endTime - now) / microsPerSecond;
    if (secs < 0)
        secs = 0;
    setState(state_->copyWith({.remaining = secs}));
    if (onTrayTitle)
        onTrayTitle(state_->phase == TimerPhase::running ? state_->displayTime() : _trayIdleTitle());
    if (secs != 0)
        return;
    // Ended at its end instant, even when this tick came late (a computer that slept).
    const qint64 end = std::min(*endTime, now);
    // Destroys the ticker whose callback is running and clears endTime, which is why the end was
    // copied first.
    stopTicker();
    const TimerMode ended = state_->mode;
    countEnded(ended);
    // Must come before beginFocusRun below, which would discard the finished run unreported.
    endFocusRun(end);
    if (settings_ && settings_->moveToNext() && settings_->startByItself()) {
        const TimerMode next = nextMode(ended);
        // Counted from now, not from the old end, so a tick that came ten minutes late still gives
        // the next session its full length.
        endTime = now + lengthOf(next) * microsPerSecond;
        setState(idleState(next)->copyWith({.phase = TimerPhase::running}));
        // Follows setState because it reads the new session's mode and remaining seconds.
        beginFocusRun(now);
        ticker = tickers_(tickPeriod, [this] { _tick(); });
        if (onSessionEnded)
            onSessionEnded(ended);
        if (onTrayTitle)
            onTrayTitle(state_->displayTime());
        return;
    }
    setState(state_->copyWith({.phase = TimerPhase::done, .alarmVisible = true}));
    if (onAlarm)
        onAlarm(true);
    if (onTrayTitle)
        //: The tray's title once a countdown has ended.
        onTrayTitle(QCoreApplication::translate("TrayTitle", "Done! 🍅"));
}

void TimerNotifier::beginFocusRun(qint64 now) {
    focusRun_.reset();
    if (state_->mode == TimerMode::focus)
        focusRun_ = FocusRun{now, 0, state_->remaining, focusHook.topTask ? focusHook.topTask() : QString()};
}

void TimerNotifier::endFocusRun(qint64 end) {
    if (focusRun_ && focusHook.ranToZero) {
        focusRun_->endMicros = end;
        // The run is taken out before the hook is called, so focusRun_ is already empty if the
        // hook calls back into the timer.
        focusHook.ranToZero(*std::exchange(focusRun_, std::nullopt));
    }
}

// The focus run stays open, so the span from its start to its end includes pauses, while its
// lengthSeconds does not.
void TimerNotifier::pause() {
    stopTicker();
    setState(state_->copyWith({.phase = TimerPhase::paused}));
    if (onTrayTitle)
        onTrayTitle(_trayIdleTitle());
}

void TimerNotifier::reset() {
    stopTicker();
    if (onAlarm)
        onAlarm(false);
    setState(idleState(state_->mode));
    if (onTrayTitle)
        onTrayTitle(_trayIdleTitle());
}

void TimerNotifier::switchMode(TimerMode mode) {
    if (state_->phase == TimerPhase::running)
        return;
    stopTicker();
    if (onAlarm)
        onAlarm(false);
    setState(idleState(mode));
    if (onTrayTitle)
        onTrayTitle(_trayIdleTitle());
}

void TimerNotifier::dismissAlarm() {
    // Read before the state is replaced. The visible alarm is required so that a second dismissal
    // does not move on once more.
    const bool moveOn = settings_ && settings_->moveToNext() && state_->alarmVisible;
    if (onAlarm)
        onAlarm(false);
    if (!moveOn) {
        // The phase stays done here, so start() does nothing until reset() or switchMode() makes
        // the timer idle.
        setState(state_->copyWith({.alarmVisible = false}));
        return;
    }
    setState(idleState(nextMode(state_->mode)));
    if (onTrayTitle)
        onTrayTitle(_trayIdleTitle());
}

QString TimerNotifier::_trayIdleTitle() const {
    // Built from the full length, not the remaining time: a 1500-second session paused at 600
    // shows 25:00.
    return twoDigits(state_->length / 60) + u":00"_s;
}
