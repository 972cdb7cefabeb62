#pragma once

class PluginRegistry;

// Registers the native half of every platform plug-in, in a fixed order.
void registerGeneratedPlugins(PluginRegistry& registry);
