#pragma once

#include "vantel_audio_player.h"

#include <QQuickWindow>

#include <memory>

class BinaryMessenger;
class EngineView;

// The one window of the program. Its content is the engine's view, which runs the app library.
class MainWindow : public QQuickWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Creates the engine view, registers the plug-ins, opens the audio channel and starts the
    // app. False if the app cannot start.
    bool start(QString* error);

    // The host's end of the messenger to the app; valid once start() has run.
    BinaryMessenger& messenger();

    // The alarm bell, for the window's whole life; never replaced.
    const std::unique_ptr<VantelAudioPlayer> audioPlayer;

private:
    std::unique_ptr<EngineView> view_;
};
