#include "command_line.h"
#include "focus_stats.h"
#include "focus_summary.h"
#include "instance_bridge.h"
#include "log_output.h"
#include "main_window.h"
#include "quit_signals.h"
#include "session_platform.h"
#include "single_instance.h"
#include "translations.h"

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

// Everything but a start: help, a usage error, the focus record's figures, or a request for
// the running Vantel (which never starts one). Read again with the translator installed, so
// that its texts come in the desktop's language.
int answer(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const Translations translations;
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
    SingleInstance instance(SingleInstance::sessionName(), SingleInstance::sessionLockPath());
    return *instance.forward(command.request, false);
}
} // namespace

int main(int argc, char* argv[]) {
    installLogOutput();
    const CommandLine command = parseCommandLine(arguments(argc, argv));
    if (command.kind != CommandLine::Kind::Start)
        return answer(argc, argv);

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
    // Before the app library loads: its panel, tray menu and notifications read the catalogue.
    const Translations translations;

    // One Vantel per session: a later start toggles the running one's panel instead of adding
    // a second tray item.
    SingleInstance instance(SingleInstance::sessionName(), SingleInstance::sessionLockPath());
    if (const std::optional<int> status = instance.forward(command.request, true))
        return *status;
    if (!instance.listen())
        std::fputs(
            qPrintable(QCoreApplication::translate("Main", "vantel: cannot listen for later starts: %1\n")
                           .arg(SingleInstance::sessionName())),
            stderr);

    MainWindow window;
    QString error;
    if (!window.start(&error)) {
        std::fputs(
            qPrintable(
                QCoreApplication::translate("Main", "vantel: cannot start the app library: %1\n").arg(error)),
            stderr);
        return 1;
    }
    // A kill, Ctrl+C or a closed terminal ends the loop like a session manager's quit does.
    const QuitSignals quitSignals;
    // Later starts' requests go to the app, which answers once its start-up has ended.
    InstanceBridge bridge(window.messenger());
    QObject::connect(&instance, &SingleInstance::requestReceived, &bridge, &InstanceBridge::handle);
    return QApplication::exec();
}
