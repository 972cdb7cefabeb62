/*
 * Keeps the scope's objects in creation order, destroys them in reverse, and lets a QML engine
 * find its scope through a dynamic property.
 */
#include "provider_scope.h"

#include <QQmlEngine>

#include <algorithm>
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

ProviderScope::~ProviderScope() {
    const auto other = [this] {
        const QObjectList all = children();
        const auto found = std::find_if(all.cbegin(), all.cend(), [this](QObject* c) { return !created_.contains(c); });
        return found == all.cend() ? nullptr : *found;
    };
    // Searched afresh for each deletion, since destroying one child may take others with it.
    while (QObject* child = other())
        delete child;
    while (!created_.isEmpty())
        delete created_.takeLast();
}

// With A and B created, replacing A by C turns the order into B, C. The old pointer is looked up
// before the insert overwrites it.
void ProviderScope::keep(const void* provider, QObject* object) {
    object->setParent(this);
    // A replaced object stays a child and ends with the other children.
    created_.removeOne(objects_.value(provider));
    objects_.insert(provider, object);
    created_.append(object);
}

void ProviderScope::attachTo(QQmlEngine& engine) {
    // The engine holds a plain pointer and owns nothing, so the scope must outlive every lookup
    // through of().
    engine.setProperty(scopeProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

ProviderScope& ProviderScope::of(QQmlEngine* engine) {
    auto* scope = qobject_cast<ProviderScope*>(engine->property(scopeProperty).value<QObject*>());
    Q_ASSERT_X(scope, "ProviderScope::of", "no provider scope is attached to this QML engine");
    return *scope;
}
