// The desktop's notification service, for end-to-end tests: owns org.freedesktop.Notifications
// on the session bus and prints one line per Notify call to standard output:
// "Notify<TAB>app_name<TAB>replaces_id<TAB>app_icon<TAB>summary<TAB>body". Prints "ready" first.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTextStream>

#include <cstdio>

// Exported on the bus through its public slots, under the interface name given by the class info.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public slots:
    // The parameter types and their order form the D-Bus signature callers use, so the unnamed
    // actions, hints and timeout must stay although they are not printed.
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList&, const QVariantMap&, int) {
        const QString line = QStringList{QStringLiteral("Notify"), appName, QString::number(replacesId), appIcon,
                                         summary, body}
                                 .join(u'\t');
        std::printf("%s\n", line.toUtf8().constData());
        // Standard output is block-buffered on a pipe; without the flush the test would wait for a
        // line still held here.
        std::fflush(stdout);
        // Ids start at 1, because 0 as replaces_id means that nothing is replaced.
        return ++count_;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }

private:
    uint count_ = 0;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    FakeNotifications service;
    // The object goes first, so a client that sees the name appear already finds something behind
    // it.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "cannot own org.freedesktop.Notifications\n");
        return 1;
    }
    // Printed only once the name is owned, so the test can start the app after reading it.
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "fake_notifications.moc"
