// Writes the application icon as PNG files, one per size, drawn by the tray icon's own painter:
// render_icons <output folder> <size>... -> <folder>/<size>x<size>/apps/vantel.png

#include "tray_icon_generator.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: render_icons <output folder> <size>...\n");
        return 2;
    }
    for (const QString& text : args.mid(2)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(1)).arg(size);
        if (!ok || size <= 0 || !QDir().mkpath(folder) || !drawTrayIcon(size).save(folder + "/vantel.png", "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write the %s px icon\n", qPrintable(text));
            return 1;
        }
    }
    return 0;
}
