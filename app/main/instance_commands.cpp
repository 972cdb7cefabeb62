/*
 * Turns named requests arriving on a method channel into panel and timer operations, and sends
 * status reports back over the same channel. The handler set in the constructor sorts requests by
 * name: panel requests run as a detached coroutine that answers when the window is done, while the
 * others are answered before the handler returns. Following ties the timer's state changes to a
 * zero-delay timer whose timeout sends the status. Refusals and window failures travel back as
 * error responses.
 */
#include "instance_commands.h"

#include "detached_operation.h"
#include "instance_channel.h"
#include "timer_provider.h"
#include "tray_service.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
namespace method = InstanceChannel::method;

namespace {
// The names the command line uses, indexed by TimerMode and TimerPhase.
const std::array<QString, 3> modeNames{u"focus"_s, u"short"_s, u"long"_s};
const std::array<QString, 4> phaseNames{u"idle"_s, u"running"_s, u"paused"_s, u"done"_s};

MethodResponse refused(const QString& why) {
    return MethodResponse::error(u"refused"_s, why);
}
} // namespace

InstanceCommands::InstanceCommands(Panel& panel, ProviderScope& scope)
    : panel_(&panel)
    , scope_(&scope)
    , channel_(scope.messenger(), InstanceChannel::name) {
    report_.setSingleShot(true);
    report_.setInterval(0);
    // The status is read when the timer fires, not when the state changed, so several changes
    // before that end in one report with the latest values.
    connect(&report_, &QTimer::timeout, this, [this] { detach(channel_.invokeMethod(method::status, status()), "InstanceCommands.status"); });
    channel_.setMethodCallHandler(
        [this](const MethodCall& call, const MethodChannel::Respond& respond) { handle(call, respond); });
}

InstanceCommands::~InstanceCommands() {
    // The handler captures `this`, so it is taken off the channel before the object goes.
    channel_.setMethodCallHandler({});
}

void InstanceCommands::ready() {
    detach(channel_.invokeMethod(method::ready), "InstanceCommands.ready");
}

QCborMap InstanceCommands::status() const {
    const TimerNotifier& timer = scope_->read(timerProvider);
    // Neither lookup checks its range: a value added to either enum needs a name at the same
    // position in its array.
    return {{InstanceChannel::key::mode, modeNames[std::size_t(timer.mode())]},
            {InstanceChannel::key::phase, phaseNames[std::size_t(timer.phase())]},
            {InstanceChannel::key::secondsLeft, timer.remaining()},
            {InstanceChannel::key::lengthSeconds, timer.state()->length},
            {InstanceChannel::key::title, scope_->read(trayService).title()}};
}

void InstanceCommands::handle(const MethodCall& call, const MethodChannel::Respond& respond) {
    const QString& method = call.method;
    if (method == method::toggle || method == method::show || method == method::hide) {
        detach(panel(method, respond), "InstanceCommands.panel");
    } else if (method == method::status) {
        respond(MethodResponse::success(status()));
    } else if (method == method::follow) {
        // An argument that is not a boolean reads as false and so ends the following.
        follow(call.arguments.toBool());
        respond(MethodResponse::success(status()));
    } else {
        respond(timerCommand(method, call.arguments));
    }
}

// Both parameters are taken by value: the coroutine can still be waiting on the window after
// handle() has returned and its references have ended.
QCoro::Task<> InstanceCommands::panel(QString method, MethodChannel::Respond respond) {
    try {
        // Answered once the window has done it, so that a script can rely on the panel's state.
        if (method == method::toggle)
            co_await panel_->toggle();
        else if (method == method::show && !panel_->visible())
            co_await panel_->show();
        else if (method == method::hide && panel_->visible())
            co_await panel_->hide();
        // Also reached when there was nothing to do, such as `show` for a visible panel, so
        // repeating a request is no error.
        respond(MethodResponse::success());
    } catch (const std::exception& error) {
        respond(MethodResponse::error(u"window"_s, QString::fromUtf8(error.what())));
    }
}

// What the panel's buttons and pills would do; where the panel offers no such control, nothing.
MethodResponse InstanceCommands::timerCommand(const QString& method, const QCborValue& argument) {
    TimerNotifier& timer = scope_->read(timerProvider);
    const TimerPhase phase = timer.phase();
    if (method == method::start) {
        if (phase == TimerPhase::running)
            return refused(QCoreApplication::translate("Command", "the countdown is already running"));
        if (phase == TimerPhase::done)
            return refused(QCoreApplication::translate("Command", "the countdown has ended; reset it first"));
        // Only idle and paused get this far.
        timer.start();
    } else if (method == method::pause) {
        if (phase != TimerPhase::running)
            return refused(QCoreApplication::translate("Command", "the countdown is not running"));
        timer.pause();
    } else if (method == method::reset) {
        timer.reset();
    } else if (method == method::mode) {
        // A missing or non-text argument reads as an empty string, matches no name and is refused.
        const auto name = std::find(modeNames.begin(), modeNames.end(), argument.toString());
        if (name == modeNames.end())
            return refused(
                QCoreApplication::translate("Command", "unknown mode '%1'").arg(argument.toString()));
        if (phase == TimerPhase::running)
            return refused(QCoreApplication::translate(
                "Command", "the countdown is running; pause or reset it to change the mode"));
        // The position found is the enum value: "long" is at index 2, giving TimerMode(2).
        timer.switchMode(TimerMode(name - modeNames.begin()));
    } else {
        return MethodResponse::notImplemented();
    }
    return MethodResponse::success();
}

void InstanceCommands::follow(bool on) {
    // A repeated request to follow keeps the one connection, since a second would be lost to
    // `watch_` and could not be undone.
    if (on && !watch_) {
        watch_ = connect(&scope_->read(timerProvider), &Notifier::stateChanged, &report_,
                         qOverload<>(&QTimer::start));
    } else if (!on) {
        // Leaves `watch_` empty, so that a later request connects again; with nothing followed,
        // this has no effect.
        disconnect(std::exchange(watch_, {}));
    }
}
