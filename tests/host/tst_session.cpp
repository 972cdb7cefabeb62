#include "binary_messenger.h"
#include "bounded_wait.h"
#include "instance_bridge.h"
#include "method_channel.h"
#include "session_platform.h"
#include "single_instance.h"

#include <QCborMap>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// One instance per session: the lock, the socket between a later start and the running one,
// the bridge to the app's channel, and the platform the host runs on in that session.

namespace {
// What a later start printed, and its exit status (none: it is to become the running one).
struct Outcome {
    std::optional<int> status;
    QByteArray out;
    QByteArray err;
};

QByteArray readAll(FILE* file) {
    std::rewind(file);
    QByteArray text;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, qsizetype(n));
    std::fclose(file);
    return text;
}

// A later start runs in its own process; here a thread stands in, so that the running
// instance's event loop can answer while the later one waits.
std::future<Outcome> startLater(const QString& name, const QString& lock, QByteArray request,
                                bool start = false) {
    return std::async(std::launch::async, [=] {
        FILE* out = std::tmpfile();
        FILE* err = std::tmpfile();
        SingleInstance later(name, lock);
        const std::optional<int> status = later.forward(request, start, out, err);
        return Outcome{status, readAll(out), readAll(err)};
    });
}

bool finished(const std::future<Outcome>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Outcome outcome(std::future<Outcome>& future) {
    [&] { QTRY_VERIFY_WITH_TIMEOUT(finished(future), 10000); }();
    return finished(future) ? future.get() : Outcome{};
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

// The app's end of the instance channel: records the host's calls and answers from a table.
struct FakeApp {
    explicit FakeApp(BinaryMessenger& appEnd)
        : channel(appEnd, u"com.vantel/instance"_s) {
        channel.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
            calls.append(call.method + u' ' + call.arguments.toVariant().toString());
            respond(answers.value(call.method, MethodResponse::success()));
        });
    }
    void send(const QString& method, const QCborValue& arguments = QCborValue(nullptr)) {
        waitBounded(channel.invokeMethod(method, arguments));
    }
    MethodChannel channel;
    QStringList calls;
    QHash<QString, MethodResponse> answers;
};

// The running program's side: the first start, holding the lock and listening, with the bridge
// to a fake app.
struct Running {
    Running(const QString& name, const QString& lock)
        : app(connection.app())
        , bridge(connection.host())
        , instance(name, lock) {
        listens = !instance.forward("toggle", true) && instance.listen();
        QObject::connect(&instance, &SingleInstance::requestReceived, &bridge, &InstanceBridge::handle);
    }
    MessengerConnection connection;
    FakeApp app;
    InstanceBridge bridge;
    SingleInstance instance;
    bool listens = false;
};

QCborMap status(const QString& title, qint64 secondsLeft = 1453) {
    return {{u"mode"_s, u"focus"_s},
            {u"phase"_s, u"running"_s},
            {u"secondsLeft"_s, secondsLeft},
            {u"title"_s, title}};
}

// A status follower that reads in this thread and can go away at any moment.
QByteArray readLine(QLocalSocket& socket) {
    [&] { QTRY_VERIFY(socket.canReadLine()); }();
    return socket.readLine();
}
} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aLaterStartHandsItsRequestOver();
    void withoutAnInstanceACommandSaysSoAndAStartTakesOver();
    void aLockThatCannotBeMadeDoesNotKeepVantelFromStarting();
    void aCommandWaitsForAnInstanceThatIsStillStarting();
    void anInstanceThatEndsBeforeAnsweringIsNotRunning();
    void aStaleSocketDoesNotBlockANewStart();
    void theBridgeHoldsRequestsUntilTheAppIsReady();
    void theBridgeAnswersAsTheAppDoes_data();
    void theBridgeAnswersAsTheAppDoes();
    void followersGetALineAtEachChangeUntilTheyGo();
    void theNamesBelongToTheUserAndTheDisplay();
    void waylandSessionsWithX11RunOnX11_data();
    void waylandSessionsWithX11RunOnX11();

private:
    QTemporaryDir dir;
    QString name;
    QString lock;
    int round = 0;
};

void TestSession::init() {
    ++round;
    name = dir.filePath(u"vantel-%1.socket"_s.arg(round));
    lock = dir.filePath(u"vantel-%1.lock"_s.arg(round));
}

void TestSession::aLaterStartHandsItsRequestOver() {
    SingleInstance first(name, lock);
    // Nobody runs yet: the first start takes the lock and goes on.
    QVERIFY(!first.forward("toggle", true));
    QVERIFY(first.listen());
    QStringList received;
    connect(&first, &SingleInstance::requestReceived, this, [&](InstanceRequest* request) {
        received.append(QString::fromUtf8(request->line()));
        if (request->line() == "status") {
            request->print(u"Done! 🍅"_s);
            request->finish(0);
        } else {
            request->finish(1, u"vantel: not now"_s);
        }
    });

    // A later start, even a bare one, never takes the lock while the first holds it.
    auto toggle = startLater(name, lock, "toggle", true);
    const Outcome toggled = outcome(toggle);
    QCOMPARE(toggled.status, 1);
    QCOMPARE(toggled.err, "vantel: not now\n");
    auto status = startLater(name, lock, "status");
    const Outcome printed = outcome(status);
    QCOMPARE(printed.status, 0);
    QCOMPARE(printed.out, u"Done! 🍅\n"_s.toUtf8());
    QCOMPARE(printed.err, "");
    QCOMPARE(received, (QStringList{"toggle", "status"}));
}

void TestSession::withoutAnInstanceACommandSaysSoAndAStartTakesOver() {
    auto command = startLater(name, lock, "status");
    const Outcome notRunning = outcome(command);
    QCOMPARE(notRunning.status, 1);
    QCOMPARE(notRunning.err, "Vantel is not running\n");
    QCOMPARE(notRunning.out, "");
    // The command left the lock free.
    SingleInstance start(name, lock);
    QVERIFY(!start.forward("toggle", true));
}

void TestSession::aLockThatCannotBeMadeDoesNotKeepVantelFromStarting() {
    const QString noLock = dir.filePath(u"missing/vantel.lock"_s);
    auto start = startLater(name, noLock, "toggle", true);
    const Outcome started = outcome(start);
    QCOMPARE(started.status, std::nullopt);
    QVERIFY2(started.err.startsWith("vantel: cannot lock"), started.err.constData());

    // With one running, such a start hands its request over instead of starting beside it (and
    // taking its socket away).
    SingleInstance first(name, lock);
    QVERIFY(!first.forward("toggle", true));
    QVERIFY(first.listen());
    connect(&first, &SingleInstance::requestReceived, this, [](InstanceRequest* request) { request->finish(0); });
    auto later = startLater(name, noLock, "toggle", true);
    const Outcome handed = outcome(later);
    QCOMPARE(handed.status, 0);
    QCOMPARE(handed.err, "");
}

void TestSession::aCommandWaitsForAnInstanceThatIsStillStarting() {
    SingleInstance first(name, lock);
    QVERIFY(!first.forward("toggle", true));
    auto command = startLater(name, lock, "status");
    // The first holds the lock and does not listen yet: the command does not give up.
    QTest::qWait(200);
    QVERIFY(!finished(command));
    QVERIFY(first.listen());
    connect(&first, &SingleInstance::requestReceived, this, [](InstanceRequest* request) {
        request->print(u"25:00"_s);
        request->finish(0);
    });
    const Outcome answered = outcome(command);
    QCOMPARE(answered.status, 0);
    QCOMPARE(answered.out, "25:00\n");
}

void TestSession::anInstanceThatEndsBeforeAnsweringIsNotRunning() {
    // A start-up that fails ends the program, with the requests it held unanswered.
    auto* first = new SingleInstance(name, lock);
    QVERIFY(!first->forward("toggle", true));
    QVERIFY(first->listen());
    connect(first, &SingleInstance::requestReceived, first, &QObject::deleteLater);
    auto command = startLater(name, lock, "status");
    const Outcome ended = outcome(command);
    QCOMPARE(ended.status, 1);
    QCOMPARE(ended.err, "Vantel is not running\n");
}

void TestSession::aStaleSocketDoesNotBlockANewStart() {
    leaveStaleSocket(name);
    QVERIFY(QFile::exists(name));

    SingleInstance next(name, lock);
    QVERIFY(!next.forward("toggle", true));
    QVERIFY(next.listen());
    connect(&next, &SingleInstance::requestReceived, this,
            [](InstanceRequest* request) { request->finish(0); });
    auto later = startLater(name, lock, "toggle", true);
    QCOMPARE(outcome(later).status, 0);
}

void TestSession::theBridgeHoldsRequestsUntilTheAppIsReady() {
    Running running(name, lock);
    QVERIFY(running.listens);
    FakeApp& app = running.app;

    auto toggle = startLater(name, lock, "toggle", true);
    QTest::qWait(200);
    QVERIFY(!finished(toggle));
    QVERIFY(app.calls.isEmpty());
    app.send(u"ready"_s);
    QCOMPARE(outcome(toggle).status, 0);
    QCOMPARE(app.calls, QStringList{u"toggle "_s});
}

void TestSession::theBridgeAnswersAsTheAppDoes_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<MethodResponse>("answer");
    QTest::addColumn<QString>("appGets");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("done") << QByteArray("start") << MethodResponse::success() << u"start "_s << 0 << QString()
                          << QString();
    QTest::newRow("refused") << QByteArray("mode short")
                             << MethodResponse::error("refused", "the countdown is running")
                             << u"mode short"_s << 1 << QString() << u"vantel: the countdown is running\n"_s;
    QTest::newRow("unknown to the app")
        << QByteArray("snooze") << MethodResponse::notImplemented() << u"snooze "_s << 2 << QString()
        << u"vantel: unknown request 'snooze'\n"_s;
    QTest::newRow("status") << QByteArray("status") << MethodResponse::success(status(u"24:13"_s))
                            << u"status "_s << 0 << u"24:13\n"_s << QString();
    QTest::newRow("status as JSON")
        << QByteArray("status json") << MethodResponse::success(status(u"24:13"_s)) << u"status "_s << 0
        << u"{\"mode\":\"focus\",\"phase\":\"running\",\"secondsLeft\":1453,\"title\":\"24:13\"}\n"_s
        << QString();
}

void TestSession::theBridgeAnswersAsTheAppDoes() {
    QFETCH(QByteArray, request);
    QFETCH(MethodResponse, answer);
    QFETCH(QString, appGets);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Running running(name, lock);
    QVERIFY(running.listens);
    FakeApp& app = running.app;
    app.answers.insert(QString::fromUtf8(request.split(' ').constFirst()), answer);
    app.send(u"ready"_s);

    auto later = startLater(name, lock, request);
    const Outcome answered = outcome(later);
    QCOMPARE(app.calls, QStringList{appGets});
    QCOMPARE(answered.status, status);
    QCOMPARE(QString::fromUtf8(answered.out), out);
    QCOMPARE(QString::fromUtf8(answered.err), err);
}

void TestSession::followersGetALineAtEachChangeUntilTheyGo() {
    Running running(name, lock);
    QVERIFY(running.listens);
    FakeApp& app = running.app;
    app.answers.insert(u"follow"_s, MethodResponse::success(status(u"24:13"_s)));
    app.send(u"ready"_s);

    QLocalSocket plain;
    plain.connectToServer(name);
    plain.write("status follow\n");
    QCOMPARE(readLine(plain), "out 24:13\n");
    QLocalSocket json;
    json.connectToServer(name);
    json.write("status follow json\n");
    QVERIFY(readLine(json).startsWith("out {\"mode\":\"focus\""));
    QCOMPARE(app.calls, (QStringList{u"follow true"_s, u"follow true"_s}));

    // The same title with fewer seconds left: a line for the JSON follower only.
    app.send(u"status"_s, status(u"24:13"_s, 1452));
    QVERIFY(readLine(json).contains("\"secondsLeft\":1452"));
    app.send(u"status"_s, status(u"24:12"_s, 1452));
    QCOMPARE(readLine(plain), "out 24:12\n");
    QVERIFY(readLine(json).contains("\"title\":\"24:12\""));

    // A follower that is killed: the other goes on, and the app goes on reporting.
    plain.abort();
    app.send(u"status"_s, status(u"24:11"_s, 1451));
    QVERIFY(readLine(json).contains("\"title\":\"24:11\""));
    QCOMPARE(app.calls.size(), 2);
    // The last one gone, the app stops reporting; the next request is answered as ever.
    json.abort();
    QTRY_COMPARE(app.calls.size(), 3);
    QCOMPARE(app.calls.last(), u"follow false"_s);
    app.answers.insert(u"status"_s, MethodResponse::success(status(u"24:11"_s)));
    auto later = startLater(name, lock, "status");
    QCOMPARE(outcome(later).out, "24:11\n");
}

void TestSession::theNamesBelongToTheUserAndTheDisplay() {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    qputenv("DISPLAY", ":7");
    qunsetenv("WAYLAND_DISPLAY");
    const QString onSeven = SingleInstance::sessionName();
    QVERIFY2(onSeven.startsWith(dir.path() + '/'), qPrintable(onSeven));
    QVERIFY(SingleInstance::sessionLockPath().startsWith(dir.path() + '/'));
    qputenv("DISPLAY", ":8");
    QVERIFY(SingleInstance::sessionName() != onSeven);
    // Without a runtime folder both go to the user's own cache folder, never the shared
    // temporary one.
    qunsetenv("XDG_RUNTIME_DIR");
    const QString cache = dir.filePath(u"cache"_s);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    QVERIFY2(SingleInstance::sessionName().startsWith(cache + '/'), qPrintable(SingleInstance::sessionName()));
    QVERIFY2(SingleInstance::sessionLockPath().startsWith(cache + '/'),
             qPrintable(SingleInstance::sessionLockPath()));
}

void TestSession::waylandSessionsWithX11RunOnX11_data() {
    QTest::addColumn<QByteArray>("userChoice");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("Wayland with XWayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("Wayland only") << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
    QTest::newRow("X11 only") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
    QTest::newRow("the user's choice stays")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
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
