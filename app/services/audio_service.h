#pragma once

#include "provider_scope.h"

#include <QCoro/QCoroTask>
#include <QObject>

// Placeholder until the bell lands.
class AudioService : public QObject {
    Q_OBJECT
public:
    QCoro::Task<> start() { co_return; }
    QCoro::Task<> stop() { co_return; }
};

inline const Provider<AudioService> audioService{[](ProviderScope&) { return new AudioService(); }};
