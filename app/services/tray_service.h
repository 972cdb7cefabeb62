#pragma once

#include "method_codec.h"
#include "provider_scope.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QRectF>

#include <functional>
#include <optional>

// Placeholder until the tray lands: no tray plug-in answers yet, so init fails like a failing title.
class TrayService : public QObject {
    Q_OBJECT
public:
    QCoro::Task<> init(std::function<void()> onQuit, std::function<QCoro::Task<>()> onToggle) {
        Q_UNUSED(onQuit);
        Q_UNUSED(onToggle);
        throw MethodError(QStringLiteral("channel-error"), QStringLiteral("No system tray plug-in"));
        co_return;
    }
    QCoro::Task<> setTitle(QString) { co_return; }
    // The tray icon's rectangle in screen coordinates, or nothing.
    QCoro::Task<std::optional<QRectF>> getBounds(double) { co_return std::nullopt; }
    void dispose() {}
};

inline const Provider<TrayService> trayService{[](ProviderScope&) { return new TrayService(); }};
