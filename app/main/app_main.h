#pragma once

#include "app_context.h"

#include <QCoro/QCoroTask>

class ProviderScope;
class QQuickItem;
class VantelRoot;

namespace app {
// The app's entry: turns the host's window into the panel window, then mounts the application
// root in `contentItem`. Completes with the mounted root; a failed window option ends it early.
// The QML engine is asked for once start-up has finished.
QCoro::Task<VantelRoot*> main(ProviderScope& scope, QmlEngineSource qmlEngine, QQuickItem& contentItem);

// The window options alone, in their fixed order.
QCoro::Task<> applyWindowOptions(ProviderScope& scope);

// Creates the application root, whose views are built in the background once start-up has
// finished; start-up begins on the next turn of the loop.
VantelRoot* mount(ProviderScope& scope, QmlEngineSource qmlEngine, QQuickItem& contentItem);
} // namespace app
