#include "main_window.h"

#include "app_loader.h"
#include "audio_channel.h"
#include "engine_view.h"
#include "generated_plugin_registrant.h"
#include "notification_channel.h"

MainWindow::MainWindow()
    : audioPlayer(std::make_unique<VantelAudioPlayer>()) {
    // The app sets the real size, look and place; until then an ordinary window of the panel's size.
    resize(360, 750);
}

MainWindow::~MainWindow() = default;

bool MainWindow::start(QString* error) {
    view_ = std::make_unique<EngineView>(this);
    // Installing the view must change neither the window's size nor its place.
    const QRect frame = geometry();
    setGeometry(frame);
    registerGeneratedPlugins(*view_);
    installNotificationChannel(view_->messenger(), desktopNotifications());
    // In place before the app runs, so no bell request can find the channel unanswered.
    installAudioChannel(view_->messenger(), this);
    return AppLoader::run(*view_, AppLoader::defaultLibraryPath(), error);
}

BinaryMessenger& MainWindow::messenger() { return view_->messenger(); }
