#pragma once

#include <functional>

class BinaryMessenger;
class QObject;
class QQmlEngine;
class QQuickItem;

// Gives the QML engine, starting it at the first call.
using QmlEngineSource = std::function<QQmlEngine&()>;

// What the engine hands to the app library's entry: the app's end of the messenger, the owner
// of the app's objects (they go before the messenger does), the QML engine and the item that
// the app's views fill.
struct AppContext {
    BinaryMessenger* messenger;
    QObject* appObjects;
    QmlEngineSource qmlEngine;
    QQuickItem* contentItem;
};

// The app library's entry, looked up by name when the library is loaded.
using AppEntry = void (*)(const AppContext*);
inline constexpr const char* appEntrySymbol = "vantel_app_main";
