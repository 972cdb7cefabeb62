#pragma once

#include "method_channel.h"

#include <QObject>

class PluginRegistrar;

// Native half of screen geometry: answers the primary screen's geometry ("getPrimaryDisplay") or
// every screen's, the primary first ("getAllDisplays").
class ScreenRetrieverPlugin : public QObject {
    Q_OBJECT
public:
    static void registerWith(PluginRegistrar& registrar);

    ScreenRetrieverPlugin(BinaryMessenger& messenger, QObject* parent = nullptr);

private:
    MethodChannel channel_;
};
