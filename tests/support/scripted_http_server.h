#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>
#include <utility>

// A tiny HTTP/1.1 server on 127.0.0.1 that answers each request with the next scripted reply
// (404 with an empty body once the script has run out), one connection per request.
class ScriptedHttpServer : public QObject {
    Q_OBJECT
public:
    enum class Transport {
        Http,
        // HTTPS behind a certificate for 127.0.0.1 that signs itself, so no client trusts it.
        SelfSignedTls,
    };
    enum class Delivery {
        Now,     // the whole reply at once
        Held,    // nothing until release()
        Never,   // nothing at all; the connection stays open
        Stalled, // the head and half the body, then nothing
    };
    Q_ENUM(Delivery)
    struct Reply {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers; // Content-Length is added
        QByteArray body;
        Delivery delivery = Delivery::Now;
    };

    explicit ScriptedHttpServer(Transport transport = Transport::Http, QObject* parent = nullptr);

    // "http://127.0.0.1:<port>", or https:// for TLS
    QUrl url() const;

    void enqueue(Reply reply);
    // Convenience: a 200 reply with the given content type and body.
    void enqueue(const QByteArray& contentType, const QByteArray& body, Delivery delivery = Delivery::Now);

    // Request heads ("GET /path HTTP/1.1\r\nHost: …"), in arrival order.
    QList<QByteArray> requests;
    // TLS handshakes that clients began; a request counts only once its handshake succeeded.
    int handshakes = 0;
    int heldCount() const { return int(held_.size()); }
    // Sends the held reply at `position` among those still held.
    void release(int position);

signals:
    void requestArrived();

private:
    void onConnection();
    void answer(QTcpSocket* socket);
    static void send(QTcpSocket* socket, const Reply& reply, qsizetype bodyBytes);

    std::unique_ptr<QTcpServer> server_;
    QList<Reply> script_;
    QList<std::pair<QPointer<QTcpSocket>, Reply>> held_;
};
