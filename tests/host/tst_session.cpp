#include "session_platform.h"
#include "single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// One instance per session, and the platform the host runs on in that session.

namespace {
// A later start runs in its own process; here a thread stands in, so that the running
// instance's event loop can answer while the later one waits.
std::future<bool> startLater(const QString& name) {
    return std::async(std::launch::async, [name] {
        SingleInstance later(name);
        return later.forwardToRunning();
    });
}

bool finished(const std::future<bool>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// What a crashed instance leaves: a socket file that nobody listens on any more.
void leaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    QVERIFY(::listen(fd, 1) == 0);
    ::close(fd);
}
} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void aLaterStartTogglesTheRunningOne();
    void aStaleSocketDoesNotBlockANewStart();
    void theNameBelongsToTheUserAndTheDisplay();
    void waylandSessionsWithX11RunOnX11_data();
    void waylandSessionsWithX11RunOnX11();

private:
    QTemporaryDir dir;
};

void TestSession::aLaterStartTogglesTheRunningOne() {
    const QString name = dir.filePath("running.socket");
    SingleInstance first(name);
    // Nobody runs yet: the first start goes on and listens.
    QVERIFY(!first.forwardToRunning());
    QVERIFY(first.listen());
    QSignalSpy activated(&first, &SingleInstance::activated);

    for (int start = 1; start <= 2; ++start) {
        auto later = startLater(name);
        QTRY_VERIFY(finished(later));
        QVERIFY2(later.get(), "the running instance did not confirm");
        QCOMPARE(activated.size(), start);
    }
}

void TestSession::aStaleSocketDoesNotBlockANewStart() {
    const QString name = dir.filePath("crashed.socket");
    leaveStaleSocket(name);
    QVERIFY(QFile::exists(name));

    SingleInstance next(name);
    QVERIFY(!next.forwardToRunning());
    QVERIFY(next.listen());
    QSignalSpy activated(&next, &SingleInstance::activated);
    auto later = startLater(name);
    QTRY_VERIFY(finished(later));
    QVERIFY(later.get());
    QCOMPARE(activated.size(), 1);
}

void TestSession::theNameBelongsToTheUserAndTheDisplay() {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    qputenv("DISPLAY", ":7");
    qunsetenv("WAYLAND_DISPLAY");
    const QString onSeven = SingleInstance::sessionName();
    QVERIFY2(onSeven.startsWith(dir.path() + '/'), qPrintable(onSeven));
    qputenv("DISPLAY", ":8");
    QVERIFY(SingleInstance::sessionName() != onSeven);
    // Without a runtime folder the name carries the user's id instead.
    qunsetenv("XDG_RUNTIME_DIR");
    QVERIFY(SingleInstance::sessionName().contains(QString::number(::getuid())));
}

void TestSession::waylandSessionsWithX11RunOnX11_data() {
    QTest::addColumn<QByteArray>("userChoice");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("Wayland only") << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
    QTest::newRow("X11 only") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
    QTest::newRow("the user's choice stays") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
                                             << QByteArray();
}

void TestSession::waylandSessionsWithX11RunOnX11() {
    QFETCH(QByteArray, userChoice);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, platform);
    QCOMPARE(sessionPlatform(userChoice, wayland, x11), platform);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
