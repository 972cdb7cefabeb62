#include "provider_scope.h"

#include <QQmlEngine>

#include <chrono>

namespace {
const char* scopeProperty = "vantelProviderScope";
}

ProviderScope::ProviderScope(BinaryMessenger& messenger, QObject* parent)
    : QObject(parent)
    , messenger_(&messenger)
    , clock_([] {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }) {}

void ProviderScope::attachTo(QQmlEngine& engine) {
    engine.setProperty(scopeProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

ProviderScope& ProviderScope::of(QQmlEngine* engine) {
    auto* scope = qobject_cast<ProviderScope*>(engine->property(scopeProperty).value<QObject*>());
    Q_ASSERT_X(scope, "ProviderScope::of", "no provider scope is attached to this QML engine");
    return *scope;
}
