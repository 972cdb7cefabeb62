/*
 * Runs SingleInstance on socket and lock files in a temporary folder and checks what a later start
 * prints and returns. The running instance lives in the test's own thread and the later start in
 * another, so waiting goes through outcome(), which keeps the event loop turning; blocking on the
 * future would keep the running side from answering. In Running, a request passes from the socket
 * to SingleInstance, by requestReceived to InstanceBridge, and over the channel to FakeApp, which
 * answers from a table. Other tests write to the socket directly or call the lock, folder and
 * platform functions alone.
 */
#include "binary_messenger.h"
#include "bounded_wait.h"
#include "instance_bridge.h"
#include "leftover_lock.h"
#include "method_channel.h"
#include "session_folder.h"
#include "session_platform.h"
#include "single_instance.h"

#include <QCborMap>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QSysInfo>

#include <cstdio>
#include <future>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

// The writer leaves the position at the end of the file, hence the rewind. The file is closed
// here, which also deletes a tmpfile(), so each can be read once.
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
    // The lambda copies its arguments, so the thread does not depend on the caller's variables.
    // The future of std::async waits for the thread when it is destroyed, and no event loop runs
    // during that wait, so a test should collect the result with outcome().
    return std::async(std::launch::async, [=] {
        FILE* out = std::tmpfile();
        FILE* err = std::tmpfile();
        SingleInstance later(name, lock);
        const std::optional<int> status = later.forward(request, start, out, err);
        // Braced initializers are evaluated from left to right, after forward() has returned, so
        // both files are complete when they are read.
        return Outcome{status, readAll(out), readAll(err)};
    });
}

// A wait of zero seconds only polls. It can become ready because std::launch::async really starts
// a thread; a deferred task would never report ready.
bool finished(const std::future<Outcome>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Outcome outcome(std::future<Outcome>& future) {
    // The QTRY macros leave the function they stand in with a plain return, which a function with
    // a result cannot have; the lambda takes that return. While it waits the event loop runs, and
    // the running instance can answer. After 10 seconds the test is marked as failed and an empty
    // Outcome is returned, instead of blocking in get().
    [&] { QTRY_VERIFY_WITH_TIMEOUT(finished(future), 10000); }();
    return finished(future) ? future.get() : Outcome{};
}

// What a crashed instance leaves: a socket file that nobody listens on any more.
void leaveStaleSocket(const QString& path) {
    // Closing a listening Unix socket does not remove its file. The path stays, and connecting to
    // it is refused.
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
        // The handler keeps this, so a FakeApp has to stay at the address where it was made.
        channel.setMethodCallHandler([this](const MethodCall& call, const MethodChannel::Respond& respond) {
            // A call is recorded as method, space, argument. Without an argument the space
            // remains, so the tests expect "toggle " and "status "; a boolean becomes "follow
            // true".
            calls.append(call.method + u' ' + call.arguments.toVariant().toString());
            // A method without an entry in the table succeeds with an empty result, so a test
            // lists just the answers it cares about.
            respond(answers.value(call.method, MethodResponse::success()));
        });
    }
    // Returns when the host has answered or the bounded wait is over.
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
        // forward() gives no status when this start is to be the running one, and only then is
        // listen() tried. The result is kept in a member for each test to check before it goes on.
        listens = !instance.forward("toggle", true) && instance.listen();
        QObject::connect(&instance, &SingleInstance::requestReceived, &bridge, &InstanceBridge::handle);
    }
    // The order of the members matters: app and bridge are built on the two ends of the
    // connection, so it comes first and is destroyed last. The instance comes after the bridge and
    // goes before it, so it cannot signal a bridge that is gone.
    MessengerConnection connection;
    FakeApp app;
    InstanceBridge bridge;
    SingleInstance instance;
    bool listens = false;
};

// The default fits the title most callers pass: 1453 seconds are 24 minutes and 13 seconds,
// "24:13". The two are independent here, so a test can change one without the other.
QCborMap status(const QString& title, qint64 secondsLeft = 1453) {
    return {{u"mode"_s, u"focus"_s},
            {u"phase"_s, u"running"_s},
            {u"secondsLeft"_s, secondsLeft},
            {u"title"_s, title}};
}

// A status follower that reads in this thread and can go away at any moment.
QByteArray readLine(QLocalSocket& socket) {
    // Wrapped in a lambda for the same reason as in outcome(): the macro's bare return does not
    // fit a function with a result.
    [&] { QTRY_VERIFY(socket.canReadLine()); }();
    return socket.readLine();
}

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// The lock file's text, in the form a start writes it, naming this machine or other ones.
QByteArray lockText(qint64 pid, const QString& host, const QByteArray& machineId, const QByteArray& bootId) {
    // Five lines, each with its newline: process number, program name, host name, machine id, boot
    // id.
    return QByteArray::number(pid) + "\nvantel\n" + host.toUtf8() + '\n' + machineId + '\n' + bootId + '\n';
}

// The server closed the connection without answering (the event loop runs the server meanwhile).
bool closedUnanswered(QLocalSocket& socket) {
    // Both halves are needed: a connection that was answered and then closed is unconnected too,
    // but still has a line to read.
    return socket.state() == QLocalSocket::UnconnectedState && !socket.canReadLine();
}

qint64 inodeOf(const QString& path) {
    // The inode tells a socket file made anew under the same path from the old one. -1 stands for
    // no file at all, as in the moment between removal and renewal.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_ino) : -1;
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
    void aLeftoverLockIsTakenOver_data();
    void aLeftoverLockIsTakenOver();
    void aLockFileNamesItsHolder_data();
    void aLockFileNamesItsHolder();
    void aLeftoverIsRemovedOnlyWhileNobodyHoldsIt();
    void theFolderIsTheFirstThatTakesAFile_data();
    void theFolderIsTheFirstThatTakesAFile();
    void onlyTheCommandLinesRequestsReachTheApp_data();
    void onlyTheCommandLinesRequestsReachTheApp();
    void aConnectionThatSendsMoreIsClosed_data();
    void aConnectionThatSendsMoreIsClosed();
    void connectionsBeyondTheLimitAreClosed();
    void theSocketListensAgainAfterDescriptorsRanOut();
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

// Qt Test calls init() before each test function and each data row, so each run gets a socket and
// a lock path not used before: first vantel-1.socket, then vantel-2.socket. Nothing left by one
// run can be taken for a running instance in the next.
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
    // Shows both ways to answer: print() sends a line to the later start's standard output and
    // adds the newline; finish() sets its exit status and may add a text for standard error.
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
    // The status is the one handed to finish(), which shows that the request was passed on and the
    // later start did not become a second instance.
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
    // The start argument is false by default, so this one may not become the running instance and
    // has to end with a status.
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
    // The parent folder does not exist, so the lock file cannot be created.
    const QString noLock = dir.filePath(u"missing/vantel.lock"_s);
    auto start = startLater(name, noLock, "toggle", true);
    const Outcome started = outcome(start);
    // No status means that the start goes on as the running instance. It does so without a lock,
    // after a warning on standard error.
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
    // The same unusable lock path as above, but now somebody listens on the socket: the request is
    // delivered and there is no warning.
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
    // The instance is deleted from inside its own signal, so it has to be deleteLater, which waits
    // until the signal has returned. The request is never finished, and the later start sees its
    // connection end.
    connect(first, &SingleInstance::requestReceived, first, &QObject::deleteLater);
    auto command = startLater(name, lock, "status");
    const Outcome ended = outcome(command);
    QCOMPARE(ended.status, 1);
    // The same status and message as with no instance at all: a connection that closes without an
    // answer counts as not running.
    QCOMPARE(ended.err, "Vantel is not running\n");
}

void TestSession::aStaleSocketDoesNotBlockANewStart() {
    leaveStaleSocket(name);
    QVERIFY(QFile::exists(name));

    SingleInstance next(name, lock);
    // The lock is free, so this start goes on in spite of the file at the socket's path; listen()
    // then has to get past that file.
    QVERIFY(!next.forward("toggle", true));
    QVERIFY(next.listen());
    connect(&next, &SingleInstance::requestReceived, this,
            [](InstanceRequest* request) { request->finish(0); });
    auto later = startLater(name, lock, "toggle", true);
    QCOMPARE(outcome(later).status, 0);
}

void TestSession::aLeftoverLockIsTakenOver_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the bytes include a zero, at which QByteArray would otherwise
    // stop.
    QTest::newRow("random bytes") << QByteArray("\x8f\x01\xffrandom\n\x00\x7f", 13);
    QTest::newRow("half written") << QByteArray("4242");
    // The process number is this test's own and therefore alive. Just the host and the machine id
    // show that the lock is not held here; in the next row it is the boot id alone.
    QTest::newRow("another machine's") << lockText(::getpid(), u"elsewhere.example"_s, "another-machine", "its-boot");
    QTest::newRow("from before a reboot")
        << lockText(::getpid(), QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), "an-older-boot");
}

void TestSession::aLeftoverLockIsTakenOver() {
    QFETCH(QByteArray, text);
    writeFile(lock, text);
    // A command knows that nobody runs.
    auto command = startLater(name, lock, "status");
    const Outcome notRunning = outcome(command);
    QCOMPARE(notRunning.status, 1);
    QCOMPARE(notRunning.err, "Vantel is not running\n");
    // Written again because the command before may have changed or removed the file; the start has
    // to meet the same leftover.
    writeFile(lock, text);
    // A start takes it over, and is the running one from then on.
    auto start = startLater(name, lock, "toggle", true);
    // This instance ends with its thread and lets go of the lock, so the next one can take it in
    // the ordinary way.
    QCOMPARE(outcome(start).status, std::nullopt);
    SingleInstance first(name, lock);
    QVERIFY(!first.forward("toggle", true));
    QVERIFY(first.listen());
    connect(&first, &SingleInstance::requestReceived, this, [](InstanceRequest* request) { request->finish(0); });
    auto later = startLater(name, lock, "toggle", true);
    QCOMPARE(outcome(later).status, 0);
}

void TestSession::aLockFileNamesItsHolder_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("live");
    // A made-up machine keeps the rows independent of the one the test runs on.
    const LockMachine here{u"here"_s, "machine-1", "boot-1"};
    const auto form = [](const char* pid, const char* host, const char* machine, const char* boot) {
        return QByteArray(pid) + "\nvantel\n" + host + '\n' + machine + '\n' + boot + '\n';
    };
    QTest::newRow("a running process of this boot") << form("42", "here", "machine-1", "boot-1") << true;
    // Ids that are absent or empty do not count against the holder. Here and in the next row the
    // process number and the host name are enough for a live lock.
    QTest::newRow("without machine and boot ids") << QByteArray("42\nvantel\nhere\n") << true;
    QTest::newRow("ids left empty") << form("42", "here", "", "") << true;
    // The test's own check calls 42 alive and no other number, so 43 stands for a process that is
    // gone.
    QTest::newRow("a process that ended") << form("43", "here", "machine-1", "boot-1") << false;
    // This row and the next two each change one field of the live form, so each shows that this
    // field alone is enough to make the lock a leftover.
    QTest::newRow("another host") << form("42", "there", "machine-1", "boot-1") << false;
    QTest::newRow("another machine of the same name") << form("42", "here", "machine-2", "boot-1") << false;
    QTest::newRow("an earlier boot") << form("42", "here", "machine-1", "boot-0") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("the process number only") << QByteArray("42\n") << false;
    QTest::newRow("no number") << QByteArray("pid\nvantel\nhere\n") << false;
    QTest::newRow("no process number 0") << form("0", "here", "machine-1", "boot-1") << false;
    QTest::newRow("a negative number") << form("-42", "here", "machine-1", "boot-1") << false;
}

void TestSession::aLockFileNamesItsHolder() {
    QFETCH(QByteArray, text);
    QFETCH(bool, live);
    const LockMachine here{u"here"_s, "machine-1", "boot-1"};
    // Whether a process runs is asked through the function passed in, so no real process has to
    // have the number 42.
    QCOMPARE(namesALiveHolder(text, here, [](qint64 pid) { return pid == 42; }), live);
}

void TestSession::aLeftoverIsRemovedOnlyWhileNobodyHoldsIt() {
    // The lock of a running holder, as Qt writes it, is read as live.
    {
        // The block ends the hold: QLockFile unlocks and removes its file when destroyed, so the
        // file written below is a new one.
        QLockFile held(lock);
        QVERIFY(held.tryLock(0));
        QCOMPARE(leftoverLock(lock), std::nullopt);
    }
    // An empty lock that a start has just made and holds, before it writes it: seen as a
    // leftover, but not removed.
    writeFile(lock, {});
    // The value identifies the file that was judged, not just its path. Removal takes it along so
    // that it can tell whether the same file is still there.
    const std::optional<LockFileId> seen = leftoverLock(lock);
    QVERIFY(seen);
    // A flock lock belongs to the open file description, so this descriptor stands in for another
    // process even though the test and the code it calls share one.
    const int holder = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0);
    removeLeftoverLock(lock, *seen);
    QVERIFY(QFile::exists(lock));
    ::close(holder);
    // Another file in its place since it was seen (another start's new lock): not removed.
    QVERIFY(QFile::remove(lock));
    writeFile(lock, {});
    // The path and the content are the same as before; what no longer fits is the identity in
    // seen, and the file has to stay.
    removeLeftoverLock(lock, *seen);
    QVERIFY(QFile::exists(lock));
    // The same leftover, held by nobody: removed.
    removeLeftoverLock(lock, *leftoverLock(lock));
    QVERIFY(!QFile::exists(lock));
}

void TestSession::theFolderIsTheFirstThatTakesAFile_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<int>("chosen");
    const QString runtime = dir.filePath(u"runtime"_s);
    const QString cache = dir.filePath(u"cache"_s);
    const QString aFile = dir.filePath(u"a-file"_s);
    QDir().mkpath(runtime);
    QDir().mkpath(cache);
    writeFile(aFile, "not a folder");
    QTest::newRow("the runtime folder") << QStringList{runtime, cache} << 0;
    QTest::newRow("a runtime folder that is not there") << QStringList{dir.filePath(u"gone"_s), cache} << 1;
    // The path exists but is no folder, so a check for existence alone would choose it.
    QTest::newRow("a file in place of the runtime folder") << QStringList{aFile, cache} << 1;
    // With no usable folder the last of the list is returned, so callers get a path in any case
    // and meet the error when they use it. The second entry lies below a regular file and cannot
    // be created either.
    QTest::newRow("nothing takes a file") << QStringList{aFile, aFile + u"/below"_s} << 1;
    if (::geteuid() != 0) {
        // The permission bits bind everyone but root.
        const QString readOnly = dir.filePath(u"read-only"_s);
        QDir().mkpath(readOnly);
        // Readable and enterable but not writable: the folder can be listed, and just an attempt
        // to make a file shows that it will not do.
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        QTest::newRow("a runtime folder without write permission") << QStringList{readOnly, cache} << 1;
    }
}

void TestSession::theFolderIsTheFirstThatTakesAFile() {
    QFETCH(QStringList, folders);
    QFETCH(int, chosen);
    QCOMPARE(firstWritableFolder(folders), folders[chosen]);
    // Trying leaves nothing behind.
    for (const QString& folder : folders)
        QCOMPARE(QDir(folder).entryList(QDir::Hidden | QDir::Files).filter(u"probe"_s), QStringList());
}

void TestSession::onlyTheCommandLinesRequestsReachTheApp_data() {
    QTest::addColumn<QByteArray>("request");
    // The app's own methods on the channel, and near misses of the command line's words.
    for (const char* request : {"follow", "follow false", "ready", "status follow verbose", "status json follow",
                                "mode medium", "mode", "toggle now", "TOGGLE", "snooze", ""})
        QTest::newRow(request) << QByteArray(request);
}

void TestSession::onlyTheCommandLinesRequestsReachTheApp() {
    QFETCH(QByteArray, request);
    Running running(name, lock);
    QVERIFY(running.listens);
    // The app is ready before the request comes, so one that slipped through would be handed over
    // at once and appear in calls instead of being held back.
    running.app.send(u"ready"_s);
    auto later = startLater(name, lock, request);
    const Outcome refused = outcome(later);
    // Status 2 marks a request that is not understood, as for usage errors on the command line; 1
    // is for one that was refused or found nobody.
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.err, "vantel: unknown request '" + request + "'\n");
    QCOMPARE(running.app.calls, QStringList());
}

void TestSession::aConnectionThatSendsMoreIsClosed_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("then");
    // There is no newline in it, so the server has to close the connection by the length alone
    // instead of waiting for the line's end.
    QTest::newRow("a line longer than a request")
        << QByteArray(SingleInstance::maxRequestLength, 'a') << QByteArray() << QByteArray();
    QTest::newRow("two lines at once") << QByteArray("status\nstatus\n") << QByteArray() << QByteArray();
    // Here the request itself is fine and is answered. On the socket a line for standard output
    // begins with "out "; a later start prints what follows it. The closing is caused by the bytes
    // sent afterwards.
    QTest::newRow("more after following the status")
        << QByteArray("status follow\n") << QByteArray("out 24:13\n") << QByteArray(100'000, 'x');
}

void TestSession::aConnectionThatSendsMoreIsClosed() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, firstLine);
    // Written after the first line has come back; rows with an empty firstLine are closed on the
    // request itself and never send it.
    QFETCH(QByteArray, then);
    Running running(name, lock);
    QVERIFY(running.listens);
    FakeApp& app = running.app;
    app.answers.insert(u"follow"_s, MethodResponse::success(status(u"24:13"_s)));
    app.answers.insert(u"status"_s, MethodResponse::success(status(u"24:13"_s)));
    app.send(u"ready"_s);

    // More times than there are places for clients: each closed one gives its place back.
    for (int i = 0; i <= SingleInstance::maxClients; ++i) {
        QLocalSocket client;
        client.connectToServer(name);
        QVERIFY(client.waitForConnected(5000));
        client.write(request);
        if (!firstLine.isEmpty()) {
            // Waiting for the line makes sure that the connection already follows the status when
            // the extra bytes arrive.
            QCOMPARE(readLine(client), firstLine);
            client.write(then);
        }
        QTRY_VERIFY(closedUnanswered(client));
    }
    // A follower that is closed is followed no more.
    if (!firstLine.isEmpty())
        QTRY_COMPARE(app.calls.last(), u"follow false"_s);
    else
        QCOMPARE(app.calls, QStringList());
    // If closed connections kept their places, the maxClients + 1 rounds above would have used
    // them all up and this request would not be served.
    auto later = startLater(name, lock, "status");
    QCOMPARE(outcome(later).out, "24:13\n");
}

void TestSession::connectionsBeyondTheLimitAreClosed() {
    Running running(name, lock);
    QVERIFY(running.listens);
    running.app.answers.insert(u"status"_s, MethodResponse::success(status(u"24:13"_s)));
    running.app.send(u"ready"_s);
    // Connections that send nothing and stay.
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    // Exactly as many as are allowed, so the next connection is the first one too many.
    for (int i = 0; i < SingleInstance::maxClients; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(name);
        QTRY_COMPARE(idle.back()->state(), QLocalSocket::ConnectedState);
    }
    QLocalSocket beyond;
    // Connecting may succeed at first, as the system queues the connection before the server sees
    // it. The check is therefore that it gets closed, while the ones inside the limit stay open.
    beyond.connectToServer(name);
    QTRY_VERIFY(closedUnanswered(beyond));
    for (const auto& socket : idle)
        QCOMPARE(socket->state(), QLocalSocket::ConnectedState);
    // One of them gone, a later start is served again.
    idle.back()->abort();
    // Served only if the server noticed that the idle client went away and freed its place.
    auto later = startLater(name, lock, "status");
    QCOMPARE(outcome(later).out, "24:13\n");
}

void TestSession::theSocketListensAgainAfterDescriptorsRanOut() {
    Running running(name, lock);
    QVERIFY(running.listens);
    running.app.answers.insert(u"status"_s, MethodResponse::success(status(u"24:13"_s)));
    running.app.send(u"ready"_s);
    // Remembered to recognise, further down, that the path has a new socket and not the old one.
    const qint64 listening = inodeOf(name);

    // Connections waiting to be accepted, then too few descriptors left to accept them all.
    std::vector<std::unique_ptr<QLocalSocket>> waiting;
    for (int i = 0; i < 8; ++i) {
        waiting.push_back(std::make_unique<QLocalSocket>());
        waiting.back()->connectToServer(name);
        // Connected from the client's side: the kernel has put the connection in the server's
        // queue. The server takes it from there when the event loop runs.
        QVERIFY(waiting.back()->waitForConnected(5000));
    }
    rlimit limits{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &limits) == 0);
    // Each entry is an open descriptor of this process, counting the one opened to read the
    // folder.
    const rlim_t open = rlim_t(QDir(u"/proc/self/fd"_s).entryList(QDir::Files | QDir::System).size());
    rlimit scarce = limits;
    // The soft limit bounds the descriptor numbers. With the numbers in use from 0 up without
    // gaps, open + 2 leaves room for a few more, not for the eight that wait. The hard limit is
    // left alone, so the soft one can be raised again without privileges.
    scarce.rlim_cur = open + 2;
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &scarce) == 0);
    // The event loop runs during this wait, and so accepting runs into the limit. The limit holds
    // for the whole process, hence the restoring right after it and before any check that opens
    // files.
    QTest::qWait(200);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &limits) == 0);
    waiting.clear();

    // Accepting failed and the socket is a new one; later starts are answered as before.
    QTRY_VERIFY(inodeOf(name) != listening && inodeOf(name) != -1);
    auto later = startLater(name, lock, "status");
    QCOMPARE(outcome(later).out, "24:13\n");
}

void TestSession::theBridgeHoldsRequestsUntilTheAppIsReady() {
    Running running(name, lock);
    QVERIFY(running.listens);
    FakeApp& app = running.app;

    auto toggle = startLater(name, lock, "toggle", true);
    // Gives the request time to arrive, so that the next two checks show it being held and not
    // merely late.
    QTest::qWait(200);
    QVERIFY(!finished(toggle));
    QVERIFY(app.calls.isEmpty());
    app.send(u"ready"_s);
    QCOMPARE(outcome(toggle).status, 0);
    // Held and then delivered once: one entry, recorded after "ready".
    QCOMPARE(app.calls, QStringList{u"toggle "_s});
}

void TestSession::theBridgeAnswersAsTheAppDoes_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<MethodResponse>("answer");
    // The call as FakeApp writes it down, so a request without an argument ends with a space here.
    QTest::addColumn<QString>("appGets");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("done") << QByteArray("start") << MethodResponse::success() << u"start "_s << 0 << QString()
                          << QString();
    // The app's error message goes to standard error behind "vantel: ", with status 1.
    QTest::newRow("refused") << QByteArray("mode short")
                             << MethodResponse::error("refused", "the countdown is running")
                             << u"mode short"_s << 1 << QString() << u"vantel: the countdown is running\n"_s;
    // A word the host lets through but the app does not know ends like one the host refuses
    // itself: status 2 and the same message.
    QTest::newRow("unknown to the app")
        << QByteArray("reset") << MethodResponse::notImplemented() << u"reset "_s << 2 << QString()
        << u"vantel: unknown request 'reset'\n"_s;
    QTest::newRow("status") << QByteArray("status") << MethodResponse::success(status(u"24:13"_s))
                            << u"status "_s << 0 << u"24:13\n"_s << QString();
    // The app gets the same call as for plain "status". The word json stays with the host, which
    // chooses between the title and the whole map when it prints.
    QTest::newRow("status as JSON")
        << QByteArray("status json") << MethodResponse::success(status(u"24:13"_s)) << u"status "_s << 0
        << u"{\"mode\":\"focus\",\"phase\":\"running\",\"secondsLeft\":1453,\"title\":\"24:13\"}\n"_s
        << QString();
}

void TestSession::theBridgeAnswersAsTheAppDoes() {
    QFETCH(QByteArray, request);
    QFETCH(MethodResponse, answer);
    QFETCH(QString, appGets);
    // Hides the helper function status() in the rest of this test.
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Running running(name, lock);
    QVERIFY(running.listens);
    FakeApp& app = running.app;
    // The table is keyed by method, which is the request's first word: "mode short" is filed under
    // "mode".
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
    // The first line comes at once, from the app's answer to "follow", not from a later change.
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
    // Lines arrive in order, so reading 24:12 as the next one also proves that nothing was sent to
    // the plain follower for the change of seconds alone.
    QCOMPARE(readLine(plain), "out 24:12\n");
    QVERIFY(readLine(json).contains("\"title\":\"24:12\""));

    // A follower that is killed: the other goes on, and the app goes on reporting.
    plain.abort();
    app.send(u"status"_s, status(u"24:11"_s, 1451));
    QVERIFY(readLine(json).contains("\"title\":\"24:11\""));
    // Still the two calls from the beginning: with one follower left the app has not been told to
    // stop.
    QCOMPARE(app.calls.size(), 2);
    // The last one gone, the app stops reporting; the next request is answered as ever.
    json.abort();
    // The host learns of the closed connection through the event loop, so the third call has to be
    // waited for.
    QTRY_COMPARE(app.calls.size(), 3);
    QCOMPARE(app.calls.last(), u"follow false"_s);
    app.answers.insert(u"status"_s, MethodResponse::success(status(u"24:11"_s)));
    auto later = startLater(name, lock, "status");
    QCOMPARE(outcome(later).out, "24:11\n");
}

void TestSession::theNamesBelongToTheUserAndTheDisplay() {
    // These variables stay changed for the rest of the process. The tests before it pass their own
    // socket and lock paths, and the one after it passes its values as arguments.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    qputenv("DISPLAY", ":7");
    qunsetenv("WAYLAND_DISPLAY");
    const QString onSeven = SingleInstance::sessionName();
    QVERIFY2(onSeven.startsWith(dir.path() + '/'), qPrintable(onSeven));
    QVERIFY(SingleInstance::sessionLockPath().startsWith(dir.path() + '/'));
    // The display is part of the socket's name, so two displays of one user have separate
    // instances.
    qputenv("DISPLAY", ":8");
    QVERIFY(SingleInstance::sessionName() != onSeven);
    // Without a runtime folder both go to the user's own cache folder, never the shared
    // temporary one.
    qunsetenv("XDG_RUNTIME_DIR");
    const QString cache = dir.filePath(u"cache"_s);
    // Points the cache folder into the test's own folder, so the user's real one is not touched.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    QVERIFY2(SingleInstance::sessionName().startsWith(cache + '/'), qPrintable(SingleInstance::sessionName()));
    QVERIFY2(SingleInstance::sessionLockPath().startsWith(cache + '/'),
             qPrintable(SingleInstance::sessionLockPath()));
    // The same with a runtime folder that takes no file.
    const QString notAFolder = dir.filePath(u"runtime-file"_s);
    // A regular file in the folder's place refuses new files even to root, which permission bits
    // would not do.
    writeFile(notAFolder, "x");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(notAFolder));
    QVERIFY2(SingleInstance::sessionName().startsWith(cache + '/'), qPrintable(SingleInstance::sessionName()));
    QVERIFY(SingleInstance::sessionLockPath().startsWith(cache + '/'));
}

void TestSession::waylandSessionsWithX11RunOnX11_data() {
    QTest::addColumn<QByteArray>("userChoice");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("platform");
    // The one row with a result: both displays are there and the user has chosen nothing. An empty
    // platform in the other rows means that none is imposed and Qt decides.
    QTest::newRow("Wayland with XWayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("Wayland only") << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
    QTest::newRow("X11 only") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
    // The same session as in the first row; the user's own setting is what keeps the result empty.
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

// A QCoreApplication supplies the event loop that the sockets and QTRY macros need, and no display
// is required.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
