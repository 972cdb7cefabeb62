#pragma once

#include "method_channel.h"
#include "provider_scope.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <optional>

// One screen in logical pixels: all of it, and its work area (what panels and docks leave free).
struct ScreenArea {
    QRectF frame;
    QRectF workArea;
};

// The app's client of the screen-geometry plug-in.
class ScreenRetriever : public QObject {
    Q_OBJECT
public:
    explicit ScreenRetriever(BinaryMessenger& messenger);

    // Every screen, the primary one first; throws MethodError when the plug-in cannot tell or
    // answers something else.
    QCoro::Task<QList<ScreenArea>> getAllDisplays() const;
    // Where the pointer is, or nothing where the plug-in does not tell.
    QCoro::Task<std::optional<QPointF>> getCursorScreenPoint() const;

private:
    MethodChannel channel_;
};

inline const Provider<ScreenRetriever> screenRetrieverProvider{
    [](ProviderScope& scope) { return new ScreenRetriever(scope.messenger()); }};
