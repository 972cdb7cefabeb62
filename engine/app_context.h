#pragma once

class BinaryMessenger;
class QQmlEngine;
class QQuickItem;

// What the engine hands to the app library's entry: the app's end of the messenger,
// the QML engine, and the item that the app's views fill.
struct AppContext {
    BinaryMessenger* messenger;
    QQmlEngine* qmlEngine;
    QQuickItem* contentItem;
};

// The app library's entry, looked up by name when the library is loaded.
using AppEntry = void (*)(const AppContext*);
inline constexpr const char* appEntrySymbol = "vantel_app_main";
