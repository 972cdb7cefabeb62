#pragma once

#include "method_channel.h"

#include <QObject>

class PluginRegistrar;

// Native half of screen geometry: answers every screen's frame and work area, the primary first
// ("getAllDisplays"), and where the pointer is ("getCursorScreenPoint"), in logical pixels.
class ScreenRetrieverPlugin : public QObject {
    Q_OBJECT
public:
    static void registerWith(PluginRegistrar& registrar);

    ScreenRetrieverPlugin(BinaryMessenger& messenger, QObject* parent = nullptr);

private:
    MethodChannel channel_;
};
