/*
 * Checks the size and the drawing of a tray icon that carries a title, by rendering into images
 * and probing single pixels or counting light ones. ball() supplies the icon, render() draws it
 * with a title on a transparent slot, and whitePixels() finds the letters. The probes rely on the
 * ball's flat colour and on the transparent start, so whatever is visible was put there by the
 * draw call under test.
 */
#include "title_icon_engine.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A disc of radius 9.5 in a 22 pixel square leaves 1.5 pixels free on each side. Its middle is the
// plain, opaque colour, and antialiasing touches only the rim.
QImage ball(const QColor& colour = QColor(0xE5, 0x3E, 0x3E)) {
    QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(11, 11), 9.5, 9.5);
    return image;
}

QImage render(const QSize& size, const QImage& icon, const QString& title) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TitleIconEngine::draw(painter, QRect(QPoint(0, 0), size), icon, title);
    return image;
}

// Light pixels of the title's white letters in a column range.
int whitePixels(const QImage& image, int fromX = 0, int toX = -1) {
    if (toX < 0)
        toX = image.width();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < toX; ++x) {
            const QRgb p = image.pixel(x, y);
            // All three channels must exceed 200, so the default ball (229, 62, 62) never counts,
            // nor do letter edges that blend into something darker. The comparison adds 1 or 0.
            count += qAlpha(p) == 255 && qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
        }
    return count;
}
} // namespace

class TestTitleIconEngine : public QObject {
    Q_OBJECT
private slots:
    void wideSlotKeepsItsWidthWhileTheTimeRuns_data();
    void wideSlotKeepsItsWidthWhileTheTimeRuns();
    void titleIsDrawnInEverySlot_data();
    void titleIsDrawnInEverySlot();
    void wideSlotRedrawsFollowIconAndTitle();
};

// Titles with narrower digits or one character less must not shrink the slot, or the tray would
// shift as the time runs.
void TestTitleIconEngine::wideSlotKeepsItsWidthWhileTheTimeRuns_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("focus") << u"25:00"_s;
    QTest::newRow("narrow digits") << u"11:11"_s;
    QTest::newRow("running") << u"04:59"_s;
    QTest::newRow("short break") << u"5:00"_s;
}

void TestTitleIconEngine::wideSlotKeepsItsWidthWhileTheTimeRuns() {
    QFETCH(QString, title);
    const QSize idle = TitleIconEngine::wideSize(u"25:00"_s, true, 22);
    QCOMPARE(TitleIconEngine::wideSize(title, true, 22), idle);
    // The same 2:1 ratio by which titleIsDrawnInEverySlot() tells a side-by-side slot from a
    // square one.
    QVERIFY(idle.width() >= 2 * idle.height());
    QVERIFY(TitleIconEngine::wideSize(u"Done! 🍅"_s, true, 22).width() >= idle.width());
    // Without an icon the title alone takes less room.
    QVERIFY(TitleIconEngine::wideSize(title, false, 22).width() < idle.width());
}

void TestTitleIconEngine::titleIsDrawnInEverySlot_data() {
    QTest::addColumn<QSize>("slot");
    QTest::addColumn<bool>("withIcon");
    const QSize wide = TitleIconEngine::wideSize(u"25:00"_s, true, 22);
    QTest::newRow("wide slot") << wide << true;
    QTest::newRow("wide slot, taller tray") << QSize(wide.width(), 30) << true;
    QTest::newRow("square slot") << QSize(22, 22) << true;
    QTest::newRow("large square slot") << QSize(48, 48) << true;
    QTest::newRow("square slot without icon") << QSize(22, 22) << false;
}

void TestTitleIconEngine::titleIsDrawnInEverySlot() {
    QFETCH(QSize, slot);
    QFETCH(bool, withIcon);
    const QImage icon = withIcon ? ball() : QImage();
    const QImage withTitle = render(slot, icon, u"25:00"_s);
    const QImage withoutTitle = render(slot, icon, QString());
    // "25:00" in white leaves at least a couple of dozen light pixels, in any slot.
    QVERIFY2(whitePixels(withTitle) >= 20, qPrintable(QString::number(whitePixels(withTitle))));
    // Shows that the light pixels counted above come from the letters and not from the icon.
    QCOMPARE(whitePixels(withoutTitle), 0);
    // Slots this wide come with an icon in the data; a null image would have no pixel to compare
    // with.
    if (slot.width() >= 2 * slot.height()) {
        // Side by side: the icon is left, untouched by letters; the title right of it.
        QCOMPARE(whitePixels(withTitle, 0, 22), 0);
        // In a slot 22 high this reads row 0 + 1 + 10 = 11 and compares it with icon row 11 - (22
        // - 20) / 2 = 10. In one 30 high it is row 4 + 1 + 10 = 15 against icon row 11. Both lie
        // well inside the ball.
        QCOMPARE(withTitle.copy(0, (slot.height() - 22) / 2 + 1, 22, 20).pixel(11, 10),
                 icon.pixel(11, 11 - (22 - qMin(slot.height() - 2, 22)) / 2));
    }
}

void TestTitleIconEngine::wideSlotRedrawsFollowIconAndTitle() {
    // The picture behind the title is kept between redraws; each of these must draw anew.
    const QSize slot = TitleIconEngine::wideSize(u"25:00"_s, true, 22);
    const QPoint iconMiddle(11, 11);
    // Four pixels in from the right edge at half height: covered by the title's backing,
    // transparent when there is no title.
    const QPoint pillMiddle(slot.width() - 4, slot.height() / 2);
    const QImage red = ball();
    const QImage blue = ball(Qt::blue);

    // The steps change one thing at a time: the icon, then the text, then the title is dropped,
    // then the size. A picture wrongly kept from the step before would show in the probed pixel.
    QCOMPARE(render(slot, red, u"25:00"_s).pixel(iconMiddle), red.pixel(11, 11));
    QCOMPARE(render(slot, blue, u"25:00"_s).pixel(iconMiddle), blue.pixel(11, 11));
    QVERIFY(qAlpha(render(slot, blue, u"24:59"_s).pixel(pillMiddle)) > 200);
    QCOMPARE(qAlpha(render(slot, blue, QString()).pixel(pillMiddle)), 0);
    // A taller slot: the icon keeps its 22 pixels, centred in the height.
    QCOMPARE(render(slot * 2, red, u"25:00"_s).pixel(12, slot.height()), red.pixel(11, 11));
}

// Drawing text needs fonts and therefore a GUI application, which this macro creates.
QTEST_MAIN(TestTitleIconEngine)
#include "tst_title_icon_engine.moc"
