// The smallest Qt tray program: an application object and a tray icon, nothing else.
// measure_program.py starts it beside vantel to show what Qt itself costs.
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QPixmap ball(22, 22);
    ball.fill(Qt::transparent);
    QPainter painter(&ball);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 20, 20);
    painter.end();
    QSystemTrayIcon tray{QIcon(ball)};
    tray.show();
    return QApplication::exec();
}
