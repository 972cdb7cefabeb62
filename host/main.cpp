#include "main_window.h"

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>

int main(int argc, char* argv[]) {
    // This small panel needs no GPU: the software scene graph starts faster and takes far less memory.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow::setDefaultAlphaBuffer(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantel"));
    QApplication::setDesktopFileName(QStringLiteral("vantel"));
    // The panel lives in the tray: closing or hiding its window never ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    MainWindow window;
    QString error;
    if (!window.start(&error)) {
        std::fprintf(stderr, "vantel: cannot start the app library: %s\n", qPrintable(error));
        return 1;
    }
    return QApplication::exec();
}
