/*
 * Serves prepared HTTP replies over a loopback port, plain or with TLS. A connection is read until
 * its request headers are complete, then the next reply in script_ is taken and sent, held back,
 * left out or cut short as its delivery says. Tests enqueue() replies before the requests arrive,
 * read requests afterwards and finish held replies with release(). A connection serves one
 * request.
 */
#include "scripted_http_server.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>

namespace {
QByteArray loopbackTlsFile(const char* name) {
    // The directory macro has to be a string literal, as it is joined to "/" at compile time.
    QFile file(QStringLiteral(VANTEL_LOOPBACK_TLS_DIR "/") + QLatin1String(name));
    // Without the pair every handshake would fail for the wrong reason.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("ScriptedHttpServer: cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The caller takes ownership. The counter is kept by reference and must outlive the server. It
// goes up when a handshake starts, so clients that then reject the certificate are counted too.
QSslServer* selfSignedTlsServer(int& handshakes) {
    auto* server = new QSslServer;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(loopbackTlsFile("cert.pem")));
    configuration.setPrivateKey(QSslKey(loopbackTlsFile("key.pem"), QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    QObject::connect(server, &QSslServer::startedEncryptionHandshake, server,
                     [&handshakes] { ++handshakes; });
    return server;
}
} // namespace

ScriptedHttpServer::ScriptedHttpServer(Transport transport, QObject* parent)
    : QObject(parent)
    , server_(transport == Transport::SelfSignedTls ? selfSignedTlsServer(handshakes) : new QTcpServer) {
    // Loopback only: nothing outside this machine can reach a test's server.
    const bool listening = server_->listen(QHostAddress::LocalHost, 0);
    Q_ASSERT_X(listening, "ScriptedHttpServer", "cannot listen on 127.0.0.1");
    Q_UNUSED(listening);
    // Emitted once a socket is in the queue, for TLS after its handshake. newConnection can come
    // earlier, when nextPendingConnection() still returns null.
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &ScriptedHttpServer::onConnection);
}

QUrl ScriptedHttpServer::url() const {
    const bool tls = qobject_cast<const QSslServer*>(server_.get()) != nullptr;
    return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(tls ? u"https" : u"http").arg(server_->serverPort()));
}

void ScriptedHttpServer::enqueue(Reply reply) {
    script_.append(std::move(reply));
}

void ScriptedHttpServer::enqueue(const QByteArray& contentType, const QByteArray& body, Delivery delivery) {
    Reply reply;
    reply.headers.append({"Content-Type", contentType});
    reply.body = body;
    reply.delivery = delivery;
    enqueue(std::move(reply));
}

void ScriptedHttpServer::onConnection() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ScriptedHttpServer::answer(QTcpSocket* socket) {
    // A GET has no body: the request is complete at the blank line.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("received", received);
        return;
    }
    // Later bytes on this connection must not take a second reply from the script.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    requests.append(received.left(end));
    // Replies go out in the order in which requests become complete. With an empty script the
    // answer is a 404 without a body.
    const Reply reply = script_.isEmpty() ? Reply{404, {}, {}, Delivery::Now} : script_.takeFirst();
    switch (reply.delivery) {
    case Delivery::Now:
        send(socket, reply, reply.body.size());
        socket->disconnectFromHost();
        break;
    case Delivery::Held:
        held_.append({socket, reply});
        break;
    case Delivery::Never:
        break;
    // Half the body is sent and the connection stays open: of 7 bytes the client gets 3 and keeps
    // waiting for the rest.
    case Delivery::Stalled:
        send(socket, reply, reply.body.size() / 2);
        break;
    }
    // Comes last, so a listener finds a held reply already in held_ and may release it.
    emit requestArrived();
}

void ScriptedHttpServer::send(QTcpSocket* socket, const Reply& reply, qsizetype bodyBytes) {
    if (!socket)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    // Gives the full body size even when fewer bytes follow, which is how a stalled reply looks
    // unfinished to the client.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    socket->write(reply.body.left(bodyBytes));
}

// The position must exist. Taking a reply out moves the later ones down: after release(0) the
// former second is at 0.
void ScriptedHttpServer::release(int position) {
    const auto [socket, reply] = held_.takeAt(position);
    send(socket, reply, reply.body.size());
    if (socket)
        socket->disconnectFromHost();
}
