#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <cstdio>
#include <optional>

class QLocalServer;
class QLocalSocket;
class InstanceRequest;

// One Vantel per user session. The first start takes the session's lock, then listens on a local
// socket named after the user and the display; a later start sends its request there and
// prints the answer. The lock, not the socket, decides who is first: two starts at the same
// instant give one Vantel.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `name` is the local socket's name, `lockPath` the lock file's path; sessionName() and
    // sessionLockPath() for the real program.
    SingleInstance(QString name, QString lockPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket and the lock file of this user's session, in the user's runtime folder, otherwise
    // in the user's cache folder; the display is part of their names.
    static QString sessionName();
    static QString sessionLockPath();

    // Brings `request` to this session's Vantel, waiting for one that is still starting, and
    // relays its answer to `out` and `err`; gives the exit status that it asks for. When none
    // runs: with `start` true this process takes the session's lock (kept for the object's life)
    // and gets nullopt, to become the session's Vantel; otherwise it says so on `err` and gets 1.
    std::optional<int> forward(const QByteArray& request, bool start, FILE* out = stdout, FILE* err = stderr);

    // Starts listening for later starts; only for the holder of the lock, which replaces a
    // socket left by an instance that crashed. False if that is impossible. Once listening, it
    // listens again whenever the system closes its socket.
    bool listen();

    // At most this many later starts and status followers are served at once; the next ones are
    // closed at once, so that a flood of connections cannot take every descriptor.
    static constexpr int maxClients = 64;
    // A request line, at most: a later start sends a few words.
    static constexpr qint64 maxRequestLength = 64 * 1024;

signals:
    // A later start's request has arrived; it belongs to this object and goes with its connection.
    void requestReceived(InstanceRequest* request);

private:
    enum class Delivery { Answered, NobodyListens, NoAnswer };
    Delivery deliver(const QByteArray& request, FILE* out, FILE* err, int* exitCode);
    bool othersHoldTheLock();
    void keepListening();
    void accept(QLocalServer* server);
    void readRequest(QLocalSocket* socket);

    QString name_;
    QLockFile lock_;
    int clients_ = 0;
};

// A later start's request as the running Vantel sees it. The answer is a few lines: text for
// the later start's standard output, then its exit status, with an error line before it.
class InstanceRequest : public QObject {
    Q_OBJECT
public:
    InstanceRequest(QLocalSocket* socket, QByteArray line, QObject* parent);

    // The request without its line feed, e.g. "mode short".
    const QByteArray& line() const { return line_; }

    // One line on the later start's standard output.
    void print(const QString& text);
    // Ends the request with this exit status, after `error` on standard error if not empty.
    void finish(int exitCode, const QString& error = {});

signals:
    // The later start has gone (finished, ended or killed); the request is deleted next.
    void closed();

private:
    void send(QByteArrayView kind, const QByteArray& text);

    QLocalSocket* socket_;
    QByteArray line_;
};
