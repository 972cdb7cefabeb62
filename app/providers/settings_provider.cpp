/*
 * Holds the settings as an immutable snapshot that is replaced whole at each change. The setters
 * go through update(), which edits a copy and drops an edit without effect; change() then swaps in
 * the clamped result and writes it. load() fills kept_, the parsed object that later writes are
 * built on, so a write issued before it has finished lacks what was stored there.
 */
#include "settings_provider.h"

#include "detached_operation.h"
#include "format_error.h"
#include "pending_writes.h"

using namespace Qt::StringLiterals;

const Provider<SettingsNotifier> settingsProvider{
    [](ProviderScope& scope) { return new SettingsNotifier(scope.read(pendingWritesProvider)); }};

SettingsNotifier::SettingsNotifier(PendingWrites& writes)
    : stored_(writes, u"vantel-settings"_s) {}

QCoro::Task<> SettingsNotifier::load() {
    const std::optional<QString> stored = co_await stored_.read();
    if (!stored)
        co_return;
    try {
        kept_ = Settings::parse(*stored);
    } catch (const FormatError&) {
        // Unreadable: the defaults, and the text kept aside at the first write.
        stored_.keepUnreadable(*stored);
        co_return;
    }
    replaceState(state_, std::make_shared<const Settings>(Settings::fromJson(kept_)));
}

QCoro::Task<> SettingsNotifier::change(Settings next) {
    replaceState(state_, std::make_shared<const Settings>(next.clamped()));
    // The state of the moment the write is issued, so the last write carries the last change.
    const QString text = state_->toJson(kept_);
    co_await stored_.write(text);
}

void SettingsNotifier::update(const std::function<void(Settings&)>& edit) {
    Settings next = *state_;
    edit(next);
    // Compared after clamping, so an out-of-range value that clamps back to the current one
    // neither replaces the state nor causes a write.
    if (next.clamped() == *state_)
        return;
    // The task runs at once up to its first wait, so state_ is already the new one when update()
    // returns; setBellVolume relies on that.
    detach(change(next), "SettingsNotifier.change");
}

void SettingsNotifier::setFocusMinutes(int minutes) {
    update([minutes](Settings& s) { s.focusMinutes = minutes; });
}
void SettingsNotifier::setShortBreakMinutes(int minutes) {
    update([minutes](Settings& s) { s.shortBreakMinutes = minutes; });
}
void SettingsNotifier::setLongBreakMinutes(int minutes) {
    update([minutes](Settings& s) { s.longBreakMinutes = minutes; });
}
void SettingsNotifier::setMoveToNext(bool on) {
    update([on](Settings& s) { s.moveToNext = on; });
}
void SettingsNotifier::setLongBreakAfter(int sessions) {
    update([sessions](Settings& s) { s.longBreakAfter = sessions; });
}
void SettingsNotifier::setStartByItself(bool on) {
    update([on](Settings& s) { s.startByItself = on; });
}
void SettingsNotifier::setBellVolume(int percent) {
    // Compared with the clamped level afterwards, so the signal stays quiet when the volume did
    // not change.
    const int before = state_->bellVolume;
    update([percent](Settings& s) { s.bellVolume = percent; });
    if (state_->bellVolume != before)
        emit bellVolumeChosen(state_->bellVolume);
}
void SettingsNotifier::setFocusDone(int sessions) {
    update([sessions](Settings& s) { s.focusDone = sessions; });
}
