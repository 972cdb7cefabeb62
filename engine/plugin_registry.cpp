/*
 * Stores what the registrar hands out; messenger and window stay unowned.
 */
#include "plugin_registry.h"

PluginRegistrar::PluginRegistrar(QString key, BinaryMessenger& messenger, QQuickWindow* window, QObject* parent)
    : QObject(parent)
    , key_(std::move(key))
    , messenger_(&messenger)
    , window_(window) {}
