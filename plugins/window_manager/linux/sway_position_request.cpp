#include "window_manager/position_request.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace {
// sway's IPC message: the magic, the payload's length and the message type, then the payload.
constexpr char magic[] = "i3-ipc";
constexpr qsizetype magicSize = sizeof magic - 1;
constexpr qsizetype headerSize = magicSize + 2 * sizeof(quint32);
constexpr quint32 runCommand = 0;
constexpr quint32 getWorkspaces = 1;
// sway knows the window only once it has mapped it, a moment after the show.
constexpr int attempts = 20;
constexpr int retryMs = 50;

QByteArray message(quint32 type, const QByteArray& payload) {
    const quint32 header[] = {quint32(payload.size()), type};
    QByteArray bytes(magic, magicSize);
    bytes.append(reinterpret_cast<const char*>(header), sizeof header);
    return bytes + payload;
}

// Takes the first complete reply off the front of `received`.
std::optional<QJsonDocument> takeReply(QByteArray& received) {
    if (received.size() < headerSize)
        return std::nullopt;
    quint32 length = 0;
    std::memcpy(&length, received.constData() + magicSize, sizeof length);
    if (received.size() < headerSize + qsizetype(length))
        return std::nullopt;
    const QJsonDocument reply = QJsonDocument::fromJson(received.mid(headerSize, length));
    received.remove(0, headerSize + length);
    return reply;
}

QRect rectOf(const QJsonObject& object) {
    const QJsonObject r = object.value(u"rect").toObject();
    return {r.value(u"x").toInt(), r.value(u"y").toInt(), r.value(u"width").toInt(),
            r.value(u"height").toInt()};
}

// The window moved as little as needed to lie inside the usable area (the output less its bars,
// which sway knows and X11 programs are not told) of the shown workspace nearest to it; its top
// left corner stays inside where it is taller or wider.
QPoint keptInside(QRect window, const QJsonArray& workspaces) {
    std::optional<QRect> usable;
    double nearest = std::numeric_limits<double>::max();
    for (const QJsonValue& value : workspaces) {
        const QJsonObject workspace = value.toObject();
        const QRect area = rectOf(workspace);
        if (!workspace.value(u"visible").toBool() || area.isEmpty())
            continue;
        const QPoint offset = area.center() - window.center();
        const double distance = std::abs(offset.x()) + std::abs(offset.y());
        if (distance < nearest) {
            nearest = distance;
            usable = area;
        }
    }
    if (!usable)
        return window.topLeft();
    const int x = std::max(std::min(window.x(), usable->right() + 1 - window.width()), usable->left());
    const int y = std::max(std::min(window.y(), usable->bottom() + 1 - window.height()), usable->top());
    return {x, y};
}

// `asked` is taken before sway has placed the window: its own placing moves the window.
void send(const QPointer<QWindow>& window, QRect asked, const QString& socketPath, int attemptsLeft) {
    if (!window || !window->isVisible())
        return;
    auto* socket = new QLocalSocket(window);
    auto received = std::make_shared<QByteArray>();
    auto movesSent = std::make_shared<bool>(false);
    QObject::connect(socket, &QLocalSocket::connected, socket,
                     [socket] { socket->write(message(getWorkspaces, {})); });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [=] {
        received->append(socket->readAll());
        const std::optional<QJsonDocument> reply = takeReply(*received);
        if (!reply)
            return;
        if (!*movesSent) {
            const QPoint at = keptInside(asked, reply->array());
            const QString command = QStringLiteral("[id=%1] move absolute position %2 %3");
            socket->write(message(runCommand, command.arg(window->winId()).arg(at.x()).arg(at.y()).toUtf8()));
            *movesSent = true;
            return;
        }
        socket->disconnectFromServer();
        socket->deleteLater();
        // "No matching node" until sway has mapped the window.
        const bool moved = reply->array().at(0).toObject().value(u"success").toBool();
        if (!moved && attemptsLeft > 1)
            QTimer::singleShot(retryMs, window, [=] { send(window, asked, socketPath, attemptsLeft - 1); });
    });
    QObject::connect(socket, &QLocalSocket::errorOccurred, socket, &QObject::deleteLater);
    socket->connectToServer(socketPath);
}
} // namespace

void requestPosition(QWindow& window) {
    const QString socketPath = qEnvironmentVariable("SWAYSOCK");
    if (socketPath.isEmpty() || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return;
    // X11 positions and sizes are in the display's own pixels.
    const qreal ratio = window.devicePixelRatio();
    const QRect asked((QPointF(window.position()) * ratio).toPoint(),
                      (QSizeF(window.size()) * ratio).toSize());
    send(QPointer<QWindow>(&window), asked, socketPath, attempts);
}
