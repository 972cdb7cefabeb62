#include "bounded_wait.h"
#include "tray_icon_generator.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
QImage decodedIcon() {
    const QByteArray png = waitBounded(generateTrayIconPng());
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
}

struct Rgb {
    double r, g, b;
};

// The icon's colours worked out from its description alone: the ball's gradient runs from
// 0xFF6B6B at its centre (11, 11) to 0xB91C1C at radius 10, and the highlight lays white at
// alpha 0x66 over it.
Rgb ballAt(QPoint pixel) {
    const double t = std::min(1.0, std::hypot(pixel.x() + 0.5 - 11, pixel.y() + 0.5 - 11) / 10);
    return {0xFF + (0xB9 - 0xFF) * t, 0x6B + (0x1C - 0x6B) * t, 0x6B + (0x1C - 0x6B) * t};
}

Rgb highlighted(Rgb under) {
    const double a = 0x66 / 255.0;
    return {under.r * (1 - a) + 255 * a, under.g * (1 - a) + 255 * a, under.b * (1 - a) + 255 * a};
}
} // namespace

class TestTrayIconGenerator : public QObject {
    Q_OBJECT
private slots:
    void decodesAsSmallPngWithAlpha();
    void nothingOutsideTheBall();
    void coloursAtChosenPixels_data();
    void coloursAtChosenPixels();
};

void TestTrayIconGenerator::decodesAsSmallPngWithAlpha() {
    const QByteArray png = waitBounded(generateTrayIconPng());
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage icon = QImage::fromData(png, "PNG");
    QCOMPARE(icon.size(), QSize(22, 22));
    QVERIFY(icon.hasAlphaChannel());
}

void TestTrayIconGenerator::nothingOutsideTheBall() {
    const QImage icon = decodedIcon();
    // Every pixel whose centre lies clear of the 9.5-pixel ball (and its anti-aliased rim) is empty.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            if (std::hypot(x + 0.5 - 11, y + 0.5 - 11) > 9.5 + 1)
                QVERIFY2(qAlpha(icon.pixel(x, y)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

void TestTrayIconGenerator::coloursAtChosenPixels_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("underHighlight");

    // Each pixel lies wholly inside the ball, and wholly inside or wholly outside the highlight
    // (the ellipse in 5.5..10.5 x 3.5..7.0), so no anti-aliasing blurs its colour.
    QTest::newRow("centre") << QPoint(11, 11) << false;
    QTest::newRow("below the highlight") << QPoint(11, 16) << false;
    QTest::newRow("near the right rim") << QPoint(19, 11) << false;
    QTest::newRow("lower left") << QPoint(5, 16) << false;
    QTest::newRow("right of the highlight") << QPoint(11, 5) << false;
    QTest::newRow("below the highlight's left end") << QPoint(6, 8) << false;
    QTest::newRow("highlight, upper left") << QPoint(7, 4) << true;
    QTest::newRow("highlight, centre") << QPoint(8, 5) << true;
}

void TestTrayIconGenerator::coloursAtChosenPixels() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, underHighlight);

    const QRgb actual = decodedIcon().pixel(pixel);
    const Rgb expected = underHighlight ? highlighted(ballAt(pixel)) : ballAt(pixel);
    // The toolkit's gradient table and 8-bit blending are off by a unit or two.
    const auto near = [](int value, double wanted) { return std::abs(value - wanted) <= 3; };
    QVERIFY2(qAlpha(actual) == 255 && near(qRed(actual), expected.r) && near(qGreen(actual), expected.g) &&
                 near(qBlue(actual), expected.b),
             qPrintable(QStringLiteral("%1 expected about rgb(%2, %3, %4)")
                            .arg(QColor::fromRgba(actual).name(QColor::HexArgb))
                            .arg(expected.r, 0, 'f', 1)
                            .arg(expected.g, 0, 'f', 1)
                            .arg(expected.b, 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(TestTrayIconGenerator)
#include "tst_tray_icon_generator.moc"
