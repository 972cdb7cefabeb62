#include "instance_commands.h"

#include "timer_provider.h"
#include "tray_service.h"
#include "vantel_root.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {
// The names the command line uses, indexed by TimerMode and TimerPhase.
const std::array<QString, 3> modeNames{u"focus"_s, u"short"_s, u"long"_s};
const std::array<QString, 4> phaseNames{u"idle"_s, u"running"_s, u"paused"_s, u"done"_s};

MethodResponse refused(const QString& why) {
    return MethodResponse::error(u"refused"_s, why);
}
} // namespace

InstanceCommands::InstanceCommands(VantelRoot& root, ProviderScope& scope)
    : root_(&root)
    , scope_(&scope)
    , channel_(scope.messenger(), u"com.vantel/instance"_s) {
    report_.setSingleShot(true);
    report_.setInterval(0);
    connect(&report_, &QTimer::timeout, this, [this] { channel_.invokeMethod(u"status"_s, status()); });
    channel_.setMethodCallHandler(
        [this](const MethodCall& call, const MethodChannel::Respond& respond) { handle(call, respond); });
}

InstanceCommands::~InstanceCommands() {
    channel_.setMethodCallHandler({});
}

void InstanceCommands::ready() {
    channel_.invokeMethod(u"ready"_s);
}

QCborMap InstanceCommands::status() const {
    const TimerNotifier& timer = scope_->read(timerProvider);
    return {{u"mode"_s, modeNames[std::size_t(timer.mode())]},
            {u"phase"_s, phaseNames[std::size_t(timer.phase())]},
            {u"secondsLeft"_s, timer.remaining()},
            {u"lengthSeconds"_s, timer.state()->length},
            {u"title"_s, scope_->read(trayService).title()}};
}

void InstanceCommands::handle(const MethodCall& call, const MethodChannel::Respond& respond) {
    const QString& method = call.method;
    if (method == u"toggle"_s || method == u"show"_s || method == u"hide"_s) {
        panel(method, respond);
    } else if (method == u"status"_s) {
        respond(MethodResponse::success(status()));
    } else if (method == u"follow"_s) {
        follow(call.arguments.toBool());
        respond(MethodResponse::success(status()));
    } else {
        respond(timerCommand(method, call.arguments));
    }
}

QCoro::Task<> InstanceCommands::panel(QString method, MethodChannel::Respond respond) {
    try {
        // Answered once the window has done it, so that a script can rely on the panel's state.
        if (method == u"toggle"_s)
            co_await root_->_togglePanel();
        else if (method == u"show"_s && !root_->panelVisible())
            co_await root_->_showPanel();
        else if (method == u"hide"_s && root_->panelVisible())
            co_await root_->_hidePanel();
        respond(MethodResponse::success());
    } catch (const std::exception& error) {
        respond(MethodResponse::error(u"window"_s, QString::fromUtf8(error.what())));
    }
}

// What the panel's buttons and pills would do; where the panel offers no such control, nothing.
MethodResponse InstanceCommands::timerCommand(const QString& method, const QCborValue& argument) {
    TimerNotifier& timer = scope_->read(timerProvider);
    const TimerPhase phase = timer.phase();
    if (method == u"start"_s) {
        if (phase == TimerPhase::running)
            return refused(QCoreApplication::translate("Command", "the countdown is already running"));
        if (phase == TimerPhase::done)
            return refused(QCoreApplication::translate("Command", "the countdown has ended; reset it first"));
        timer.start();
    } else if (method == u"pause"_s) {
        if (phase != TimerPhase::running)
            return refused(QCoreApplication::translate("Command", "the countdown is not running"));
        timer.pause();
    } else if (method == u"reset"_s) {
        timer.reset();
    } else if (method == u"mode"_s) {
        const auto name = std::find(modeNames.begin(), modeNames.end(), argument.toString());
        if (name == modeNames.end())
            return refused(
                QCoreApplication::translate("Command", "unknown mode '%1'").arg(argument.toString()));
        if (phase == TimerPhase::running)
            return refused(QCoreApplication::translate(
                "Command", "the countdown is running; pause or reset it to change the mode"));
        timer.switchMode(TimerMode(name - modeNames.begin()));
    } else {
        return MethodResponse::notImplemented();
    }
    return MethodResponse::success();
}

void InstanceCommands::follow(bool on) {
    if (on && !watch_) {
        watch_ = connect(&scope_->read(timerProvider), &Notifier::stateChanged, &report_,
                         qOverload<>(&QTimer::start));
    } else if (!on) {
        disconnect(std::exchange(watch_, {}));
    }
}
