#include "theme_provider.h"

#include "detached_operation.h"
#include "log_categories.h"
#include "pending_writes.h"
#include "preferences.h"

using namespace Qt::StringLiterals;

namespace {
const QString themeKey = u"vantel-theme"_s;
}

const Provider<ThemeNotifier> themeProvider{
    [](ProviderScope& scope) { return new ThemeNotifier(scope.read(pendingWritesProvider)); }};

ThemeNotifier::ThemeNotifier(PendingWrites& writes)
    : stored_(writes, themeKey) {}

QCoro::Task<> ThemeNotifier::load() {
    const std::optional<QString> stored = co_await stored_.read();
    replaceState(dark_, stored == u"dark"_s);
}

QCoro::Task<> ThemeNotifier::toggle() {
    replaceState(dark_, !dark_);
    try {
        // The value at the moment of writing, so quick toggles all end in the last choice.
        const QString choice = dark_ ? u"dark"_s : u"light"_s;
        co_await stored_.write(choice);
    } catch (const MethodError& error) {
        // The look stays switched; the stored choice keeps its old value.
        qCWarning(lcTheme).noquote() << u"[ThemeNotifier] the choice is not stored: "_s +
                                            QString::fromUtf8(error.what());
    }
}

void ThemeNotifier::toggleTheme() { detach(toggle(), "ThemeNotifier.toggle"); }
