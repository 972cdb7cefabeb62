#include "command_line.h"
#include "focus_stats.h"
#include "focus_summary.h"
#include "instance_bridge.h"
#include "log_output.h"
#include "main_window.h"
#include "quit_signals.h"
#include "session_platform.h"
#include "single_instance.h"

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>

namespace {
QStringList arguments(int argc, char* argv[]) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

// A command for the running Vantel: it never starts one.
int runCommand(int argc, char* argv[], const QByteArray& request) {
    const QCoreApplication app(argc, argv);
    SingleInstance instance(SingleInstance::sessionName(), SingleInstance::sessionLockPath());
    return *instance.forward(request, false);
}
} // namespace

int main(int argc, char* argv[]) {
    installLogOutput();
    const CommandLine command = parseCommandLine(arguments(argc, argv));
    if (command.kind == CommandLine::Kind::Answer) {
        std::fputs(qPrintable(command.text), command.toStandardError ? stderr : stdout);
        return command.exitCode;
    }
    if (command.kind == CommandLine::Kind::Stats) {
        const QString text = focusStatsText(readFocusRecordFile(focusRecordPath()), localDate(DateTime::now()),
                                            command.statsDays, command.statsJson);
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (command.kind == CommandLine::Kind::Command)
        return runCommand(argc, argv, command.request);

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

    // One Vantel per session: a later start toggles the running one's panel instead of adding
    // a second tray item.
    SingleInstance instance(SingleInstance::sessionName(), SingleInstance::sessionLockPath());
    if (const std::optional<int> status = instance.forward(command.request, true))
        return *status;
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
    // Later starts' requests go to the app, which answers once its start-up has ended.
    InstanceBridge bridge(window.messenger());
    QObject::connect(&instance, &SingleInstance::requestReceived, &bridge, &InstanceBridge::handle);
    return QApplication::exec();
}
