#pragma once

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

    // Creates the engine view, registers the plug-ins and starts the app. False if the app cannot start.
    bool start(QString* error);

    // The host's end of the messenger to the app; valid once start() has run.
    BinaryMessenger& messenger();

private:
    std::unique_ptr<EngineView> view_;
};
