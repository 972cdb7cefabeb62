/*
 * Paints the icon into an image in memory and encodes it as PNG. The coroutine awaits nothing, and
 * a failure reaches its awaiter as an exception.
 */
#include "tray_icon_generator.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <stdexcept>

namespace {
constexpr int iconSize = 22;

QImage drawIcon() {
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the background must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The gradient reaches half a pixel past the ball, so the rim is just short of the outer red.
    const QPointF centre(11, 11);
    QRadialGradient ballGradient(centre, 10);
    ballGradient.setColorAt(0.0, QColor::fromRgba(0xFFFF6B6B));
    ballGradient.setColorAt(1.0, QColor::fromRgba(0xFFB91C1C));
    ballGradient.setSpread(QGradient::PadSpread);
    painter.setBrush(ballGradient);
    painter.drawEllipse(centre, 9.5, 9.5);

    // Alpha 0x66 is 102 of 255, so the white covers 40 percent and the red shows through.
    painter.setBrush(QColor::fromRgba(0x66FFFFFF));
    painter.drawEllipse(QRectF(QPointF(5.5, 3.5), QPointF(10.5, 7.0)));
    // Ends painting before the image is returned, as a painter must not outlive its device.
    painter.end();
    return image;
}
} // namespace

QCoro::Task<QByteArray> generateTrayIconPng() {
    const QImage image = drawIcon();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The result of save() is not looked at; an empty buffer is the sign of failure.
    if (bytes.isEmpty())
        throw std::runtime_error("the PNG encoder returned no data");
    co_return bytes;
}
