#include "single_instance.h"

#include "command_line.h"
#include "leftover_lock.h"
#include "session_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Connecting to a local socket succeeds or fails at once; this only bounds a stuck system.
constexpr int connectTimeoutMs = 2000;
// How long a later start waits for the first answer. The running Vantel holds requests until its
// own start-up has ended, which on a busy machine can take seconds.
constexpr int answerTimeoutMs = 30000;
// How long a later start waits for a Vantel that holds the lock but does not listen yet.
constexpr int listenTimeoutMs = 30000;
constexpr int retryMs = 20;
// How long a lock file that names no live holder must stay in the way, with nobody answering on
// the socket, before a start takes it over: a lock that another start has just made is empty for
// an instant before its holder writes it.
constexpr int leftoverMs = 1000;
// How often the running Vantel tries to listen again while it has no descriptor left to do so.
constexpr int relistenMs = 1000;

// The answer's lines: "out <text>", "err <text>", "exit <status>".
constexpr QByteArrayView outLine = "out ";
constexpr QByteArrayView errLine = "err ";
constexpr QByteArrayView exitLine = "exit ";

// Two logins of one user on two displays are two sessions, each with its own tray.
QString displayTag() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    return display.replace(QRegularExpression(u"[^A-Za-z0-9]"_s), u"_"_s);
}

// The user's own folder for the socket and the lock: the session's runtime folder, else (none, or
// one that takes no file) the user's cache folder. Every start of the session picks the same one.
// Never the shared temporary folder: anyone could put a file in their way there.
QString sessionFolder() {
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        folders.append(runtime);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(cache);
    folders.append(cache);
    return firstWritableFolder(folders);
}

void writeLine(FILE* stream, QByteArrayView text) {
    std::fwrite(text.data(), 1, size_t(text.size()), stream);
    std::fputc('\n', stream);
    // A status bar reads each line as it comes.
    std::fflush(stream);
}
} // namespace

SingleInstance::SingleInstance(QString name, QString lockPath, QObject* parent)
    : QObject(parent)
    , name_(std::move(name))
    , lock_(lockPath) {
    // Held for the whole life of the running Vantel: only a lock of a process that no longer
    // exists is stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::sessionName() {
    return QDir(sessionFolder()).filePath(u"vantel-%1.socket"_s.arg(displayTag()));
}

QString SingleInstance::sessionLockPath() {
    return QDir(sessionFolder()).filePath(u"vantel-%1.lock"_s.arg(displayTag()));
}

std::optional<int> SingleInstance::forward(const QByteArray& request, bool start, FILE* out, FILE* err) {
    const QDeadlineTimer deadline(listenTimeoutMs);
    std::optional<LockFileId> leftover;
    QDeadlineTimer leftoverFor;
    for (;;) {
        if (start && lock_.tryLock(0))
            return std::nullopt;
        const bool noLock = start && lock_.error() != QLockFile::LockFailedError;
        int exitCode = 0;
        switch (deliver(request, out, err, &exitCode)) {
        case Delivery::Answered:
            return exitCode;
        case Delivery::NoAnswer:
            writeLine(err, QCoreApplication::translate("SingleInstance", "Vantel is not answering").toUtf8());
            return 1;
        case Delivery::NobodyListens:
            break;
        }
        if (noLock) {
            // A folder that takes no lock file must not keep Vantel from starting at all; but a
            // running one, asked first above, keeps its socket.
            writeLine(err, QCoreApplication::translate(
                               "SingleInstance",
                               "vantel: cannot lock this session's start; starting without the lock")
                               .toUtf8());
            return std::nullopt;
        }
        // Nobody answers, and the lock in the way names no live holder: once it has stayed so, a
        // start takes it over and a command knows that no Vantel runs.
        const std::optional<LockFileId> seen = leftoverLock(lock_.fileName());
        if (!seen || seen != leftover) {
            leftover = seen;
            leftoverFor.setRemainingTime(leftoverMs);
        } else if (leftoverFor.hasExpired()) {
            if (!start) {
                writeLine(err,
                          QCoreApplication::translate("SingleInstance", "Vantel is not running").toUtf8());
                return 1;
            }
            removeLeftoverLock(lock_.fileName(), *seen);
            leftover.reset();
            continue;
        }
        if (!start && !othersHoldTheLock()) {
            writeLine(err, QCoreApplication::translate("SingleInstance", "Vantel is not running").toUtf8());
            return 1;
        }
        // The holder of the lock is starting and does not listen yet, or has just ended.
        if (deadline.hasExpired()) {
            writeLine(err, QCoreApplication::translate("SingleInstance", "Vantel is not answering").toUtf8());
            return 1;
        }
        QThread::msleep(retryMs);
    }
}

SingleInstance::Delivery SingleInstance::deliver(const QByteArray& request, FILE* out, FILE* err,
                                                 int* exitCode) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(connectTimeoutMs))
        return Delivery::NobodyListens;
    socket.write(request + '\n');
    socket.waitForBytesWritten(connectTimeoutMs);
    bool printed = false;
    for (;;) {
        while (!socket.canReadLine()) {
            // Once it prints, a follower waits for as long as the status goes on.
            if (socket.waitForReadyRead(printed ? -1 : answerTimeoutMs))
                continue;
            if (socket.error() == QLocalSocket::SocketTimeoutError)
                return Delivery::NoAnswer;
            // The connection ended: after a status it followed, Vantel has quit; before any
            // answer, Vantel ended during its start-up.
            *exitCode = 0;
            return printed ? Delivery::Answered : Delivery::NobodyListens;
        }
        const QByteArray line = socket.readLine().chopped(1);
        if (line.startsWith(outLine)) {
            writeLine(out, QByteArrayView(line).sliced(outLine.size()));
            printed = true;
        } else if (line.startsWith(errLine)) {
            writeLine(err, QByteArrayView(line).sliced(errLine.size()));
        } else if (line.startsWith(exitLine)) {
            *exitCode = line.sliced(exitLine.size()).toInt();
            return Delivery::Answered;
        }
    }
}

bool SingleInstance::othersHoldTheLock() {
    if (!lock_.tryLock(0))
        return lock_.error() == QLockFile::LockFailedError;
    lock_.unlock();
    return false;
}

bool SingleInstance::listen() {
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, [this, server] { accept(server); });
    // Only the holder of the lock listens, so a socket already there is a crashed instance's.
    QLocalServer::removeServer(name_);
    if (!server->listen(name_)) {
        delete server;
        return false;
    }
    // Qt closes the listening socket for good when accepting fails (no descriptor left) and shows
    // it only by dropping the socket's notifier: then this listens again.
    if (auto* notifier = server->findChild<QSocketNotifier*>()) {
        connect(notifier, &QObject::destroyed, server, [this, server] {
            if (server->socketDescriptor() != -1)
                return;
            // Closed now, so that its deletion removes no socket file, the next one's included.
            server->close();
            server->deleteLater();
            keepListening();
        });
    }
    return true;
}

void SingleInstance::keepListening() {
    if (!listen())
        QTimer::singleShot(relistenMs, this, &SingleInstance::keepListening);
}

void SingleInstance::accept(QLocalServer* server) {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        if (clients_ >= maxClients) {
            socket->abort();
            delete socket;
            continue;
        }
        ++clients_;
        // Its own, not the server's: a server that is replaced takes no connection with it.
        socket->setParent(this);
        connect(socket, &QObject::destroyed, this, [this] { --clients_; });
        // Qt reads no more than a request line's worth ahead of what is taken.
        socket->setReadBufferSize(maxRequestLength);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

void SingleInstance::readRequest(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= maxRequestLength)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine().trimmed();
    // A later start sends one line and waits: anything more is not one.
    if (socket->bytesAvailable() > 0) {
        socket->abort();
        return;
    }
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    disconnect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto* request = new InstanceRequest(socket, line, this);
    // Only what the command line sends reaches the app: its other methods stay its own.
    if (!isCommandLineRequest(line)) {
        request->finish(2, u"vantel: unknown request '%1'"_s.arg(QString::fromUtf8(line.left(64))));
        return;
    }
    emit requestReceived(request);
}

InstanceRequest::InstanceRequest(QLocalSocket* socket, QByteArray line, QObject* parent)
    : QObject(parent)
    , socket_(socket)
    , line_(std::move(line)) {
    socket_->setParent(this);
    const auto close = [this] {
        emit closed();
        deleteLater();
    };
    connect(socket_, &QLocalSocket::disconnected, this, close);
    // The request was its one line: a later start that sends more is none, and what it sends
    // is not kept.
    connect(socket_, &QLocalSocket::readyRead, this, [this] { socket_->abort(); });
    // A later start that sent its line and went at once.
    if (socket_->state() == QLocalSocket::UnconnectedState)
        QMetaObject::invokeMethod(this, close, Qt::QueuedConnection);
}

void InstanceRequest::print(const QString& text) {
    send(outLine, text.toUtf8());
}

void InstanceRequest::finish(int exitCode, const QString& error) {
    if (!error.isEmpty())
        send(errLine, error.toUtf8());
    send(exitLine, QByteArray::number(exitCode));
    socket_->disconnectFromServer();
}

void InstanceRequest::send(QByteArrayView kind, const QByteArray& text) {
    if (socket_->state() != QLocalSocket::ConnectedState)
        return;
    QByteArray line = kind.toByteArray() + text;
    line.replace('\n', ' ');
    socket_->write(line + '\n');
}
