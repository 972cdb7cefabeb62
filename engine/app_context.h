#pragma once

#include <functional>

class BinaryMessenger;
class QObject;
class QQmlEngine;
class QQuickItem;

// What the engine hands to the app library's entry: the app's end of the messenger, the owner
// of the app's objects (they go before the messenger does), the QML engine (started at the
// first call) and the item that the app's views fill.
struct AppContext {
    BinaryMessenger* messenger;
    QObject* appObjects;
    std::function<QQmlEngine&()> qmlEngine;
    QQuickItem* contentItem;
};

// The app library's entry, looked up by name when the library is loaded.
using AppEntry = void (*)(const AppContext*);
inline constexpr const char* appEntrySymbol = "vantel_app_main";
