/*
 * Asks the registry for a registrar under each plug-in's class name and passes it straight to that
 * class's static registerWith; nothing is kept here. ScreenRetrieverPlugin and PreferencesPlugin,
 * for instance, create themselves as children of the registrar they get, so they live as long as
 * it does.
 */
#include "generated_plugin_registrant.h"

#include "plugin_registry.h"
#include "preferences/preferences_plugin.h"
#include "screen_retriever/screen_retriever_plugin.h"
#include "system_tray/system_tray_plugin.h"
#include "url_launcher/url_launcher_plugin.h"
#include "window_manager/window_manager_plugin.h"

void registerGeneratedPlugins(PluginRegistry& registry) {
    ScreenRetrieverPlugin::registerWith(registry.registrarForPlugin(QStringLiteral("ScreenRetrieverPlugin")));
    PreferencesPlugin::registerWith(registry.registrarForPlugin(QStringLiteral("PreferencesPlugin")));
    SystemTrayPlugin::registerWith(registry.registrarForPlugin(QStringLiteral("SystemTrayPlugin")));
    UrlLauncherPlugin::registerWith(registry.registrarForPlugin(QStringLiteral("UrlLauncherPlugin")));
    WindowManagerPlugin::registerWith(registry.registrarForPlugin(QStringLiteral("WindowManagerPlugin")));
}
