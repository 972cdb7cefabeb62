/*
 * Tests the PNG from generateTrayIconPng by decoding it and looking at its pixels: format and
 * size, transparency outside the ball, and where the highlight may fall. Each test generates its
 * own icon through waitBounded. The highlight test compares that icon with a plain ball painted
 * here, so any pixel that differs can only belong to the highlight.
 */
#include "bounded_wait.h"
#include "tray_icon_generator.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTest>

#include <cmath>

namespace {
QImage decodedIcon() {
    const QByteArray png = waitBounded(generateTrayIconPng());
    return QImage::fromData(png, "PNG");
}

// The ball alone, as the icon draws it before its highlight.
QImage ballWithoutHighlight() {
    // The highlight test compares pixels for exact equality, so size, antialiasing, gradient and
    // ellipse must match the generator's; a change to the ball there has to be repeated here.
    QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRadialGradient gradient(QPointF(11, 11), 10);
    gradient.setColorAt(0.0, QColor::fromRgba(0xFFFF6B6B));
    gradient.setColorAt(1.0, QColor::fromRgba(0xFFB91C1C));
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(11, 11), 9.5, 9.5);
    return image;
}
} // namespace

class TestTrayIconGenerator : public QObject {
    Q_OBJECT
private slots:
    void decodesAsSmallPngWithAlpha();
    void onlyTheBallIsPainted();
    void highlightStaysInTheUpperLeft();
};

void TestTrayIconGenerator::decodesAsSmallPngWithAlpha() {
    const QByteArray png = waitBounded(generateTrayIconPng());
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage icon = QImage::fromData(png, "PNG");
    QCOMPARE(icon.size(), QSize(22, 22));
    QVERIFY(icon.hasAlphaChannel());
}

void TestTrayIconGenerator::onlyTheBallIsPainted() {
    const QImage icon = decodedIcon().convertToFormat(QImage::Format_ARGB32);
    // A corner pixel's centre is hypot(10.5, 10.5), about 14.8 pixels, from the middle, beyond
    // even the 10.5 limit used below.
    for (const QPoint corner : {QPoint(0, 0), QPoint(21, 0), QPoint(0, 21), QPoint(21, 21)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // Every pixel whose centre lies clear of the 9.5-pixel ball (and its anti-aliased rim) is empty.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            if (std::hypot(x + 0.5 - 11, y + 0.5 - 11) > 9.5 + 1)
                QVERIFY2(qAlpha(icon.pixel(x, y)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));

    // This pixel's centre lies about 5.5 pixels from the middle, inside the ball and below the
    // highlight. The gradient there gives roughly red 216, green and blue 63, well within the
    // limits.
    const QRgb belowHighlight = icon.pixel(11, 16);
    QCOMPARE(qAlpha(belowHighlight), 255);
    QVERIFY2(qRed(belowHighlight) > 180 && qGreen(belowHighlight) < 110 && qBlue(belowHighlight) < 110,
             qPrintable(QColor(belowHighlight).name()));
}

void TestTrayIconGenerator::highlightStaysInTheUpperLeft() {
    const QImage icon = decodedIcon().convertToFormat(QImage::Format_ARGB32);
    // PNG stores straight alpha, so the premultiplied ball is converted before its pixels are
    // compared.
    const QImage ball = ballWithoutHighlight().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            if (x >= 11 || y >= 7)
                QVERIFY2(icon.pixel(x, y) == ball.pixel(x, y),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    // Inside its ellipse the highlight does lighten the ball.
    const QRgb lit = icon.pixel(8, 5), plain = ball.pixel(8, 5);
    // Red is already about 213 in the plain ball here; green and blue, near 59, show the
    // lightening more clearly.
    QVERIFY(qGreen(lit) > qGreen(plain) + 20 && qBlue(lit) > qBlue(plain) + 20);
}

QTEST_GUILESS_MAIN(TestTrayIconGenerator)
#include "tst_tray_icon_generator.moc"
