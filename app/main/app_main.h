#pragma once

#include <QCoro/QCoroTask>

class ProviderScope;
class QQmlEngine;
class QQuickItem;
class VantelRoot;

namespace app {
// The app's entry: turns the host's window into the panel window, then mounts the application
// root in `contentItem`. Completes with the mounted root; a failed window option ends it early.
QCoro::Task<VantelRoot*> main(ProviderScope& scope, QQmlEngine& engine, QQuickItem& contentItem);

// The window options alone, in their fixed order.
QCoro::Task<> applyWindowOptions(ProviderScope& scope);

// Creates the application root and its views; start-up begins on the next turn of the loop.
VantelRoot* mount(ProviderScope& scope, QQmlEngine& engine, QQuickItem& contentItem);
} // namespace app
