#include "main_window.h"
#include "method_channel.h"
#include "quit_signals.h"
#include "session_platform.h"
#include "single_instance.h"

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    const QByteArray platform = sessionPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // This small panel needs no GPU: the software scene graph starts faster and takes far less memory.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow::setDefaultAlphaBuffer(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantel"));
    QApplication::setDesktopFileName(QStringLiteral("vantel"));
    // The panel lives in the tray: closing or hiding its window never ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // One Vantel per session: a second start toggles the running one's panel instead of adding
    // a second tray item.
    SingleInstance instance(SingleInstance::sessionName());
    if (instance.forwardToRunning())
        return 0;
    if (!instance.listen())
        std::fprintf(stderr, "vantel: cannot listen for later starts: %s\n", qPrintable(SingleInstance::sessionName()));

    MainWindow window;
    QString error;
    if (!window.start(&error)) {
        std::fprintf(stderr, "vantel: cannot start the app library: %s\n", qPrintable(error));
        return 1;
    }
    // A kill, Ctrl+C or a closed terminal ends the loop like a session manager's quit does.
    const QuitSignals quitSignals;
    // The app's panel root answers "activate" by toggling the panel.
    const MethodChannel instanceChannel(window.messenger(), u"com.vantel/instance"_s);
    QObject::connect(&instance, &SingleInstance::activated, &window,
                     [&instanceChannel] { instanceChannel.invokeMethod(u"activate"_s); });
    return QApplication::exec();
}
