#pragma once

#include "notifier.h"
#include "provider_scope.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// Placeholder until the countdown lands: a timer that never runs.
struct TimerState {
    bool alarmVisible = false;
};

class TimerNotifier : public Notifier {
    Q_OBJECT
public:
    std::shared_ptr<const TimerState> state() const { return state_; }
    void dismissAlarm() {}

    std::function<void(bool)> onAlarm;
    std::function<void(const QString&)> onTrayTitle;

private:
    std::shared_ptr<const TimerState> state_ = std::make_shared<const TimerState>();
};

inline const Provider<TimerNotifier> timerProvider{[](ProviderScope&) { return new TimerNotifier(); }};
