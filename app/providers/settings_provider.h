#pragma once

#include "notifier.h"
#include "provider_scope.h"
#include "settings.h"
#include "stored_text.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class PendingWrites;

// The settings store: the lengths of the sessions, how one session leads to the next, the
// bell's volume and the cycle's count, kept as one JSON object under "vantel-settings".
class SettingsNotifier : public Notifier {
    Q_OBJECT
    Q_PROPERTY(int focusMinutes READ focusMinutes WRITE setFocusMinutes NOTIFY stateChanged)
    Q_PROPERTY(int shortBreakMinutes READ shortBreakMinutes WRITE setShortBreakMinutes NOTIFY stateChanged)
    Q_PROPERTY(int longBreakMinutes READ longBreakMinutes WRITE setLongBreakMinutes NOTIFY stateChanged)
    Q_PROPERTY(bool moveToNext READ moveToNext WRITE setMoveToNext NOTIFY stateChanged)
    Q_PROPERTY(int longBreakAfter READ longBreakAfter WRITE setLongBreakAfter NOTIFY stateChanged)
    Q_PROPERTY(bool startByItself READ startByItself WRITE setStartByItself NOTIFY stateChanged)
    Q_PROPERTY(int bellVolume READ bellVolume WRITE setBellVolume NOTIFY stateChanged)
    Q_PROPERTY(int focusDone READ focusDone NOTIFY stateChanged)
public:
    explicit SettingsNotifier(PendingWrites& writes);

    std::shared_ptr<const Settings> state() const { return state_; }

    int focusMinutes() const { return state_->focusMinutes; }
    int shortBreakMinutes() const { return state_->shortBreakMinutes; }
    int longBreakMinutes() const { return state_->longBreakMinutes; }
    bool moveToNext() const { return state_->moveToNext; }
    int longBreakAfter() const { return state_->longBreakAfter; }
    bool startByItself() const { return state_->startByItself; }
    int bellVolume() const { return state_->bellVolume; }
    int focusDone() const { return state_->focusDone; }

    // Values out of range are brought inside it. Each change is written at once; views do
    // not wait for the write.
    void setFocusMinutes(int minutes);
    void setShortBreakMinutes(int minutes);
    void setLongBreakMinutes(int minutes);
    void setMoveToNext(bool on);
    void setLongBreakAfter(int sessions);
    void setStartByItself(bool on);
    // Also tells bellVolumeChosen, so the user hears the new level.
    void setBellVolume(int percent);
    // The timer's count of focus sessions in this cycle.
    void setFocusDone(int sessions);

    QCoro::Task<> load();
    // Replaces the state (clamped) and writes it; completes when the write is done.
    QCoro::Task<> change(Settings next);

signals:
    void bellVolumeChosen(int percent);

private:
    void update(const std::function<void(Settings&)>& edit);

    StoredText stored_;
    std::shared_ptr<const Settings> state_ = std::make_shared<const Settings>();
    // The object last read, so members this version does not know survive its writes.
    nlohmann::ordered_json kept_ = nlohmann::ordered_json::object();
};

extern const Provider<SettingsNotifier> settingsProvider;

struct SettingsNotifierForeign {
    Q_GADGET
    QML_FOREIGN(SettingsNotifier)
    QML_NAMED_ELEMENT(SettingsNotifier)
    QML_SINGLETON
public:
    static SettingsNotifier* create(QQmlEngine* engine, QJSEngine*) { return qmlSingleton(engine, settingsProvider); }
};
