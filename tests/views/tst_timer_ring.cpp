/*
 * Checks the timer ring at three levels: the pixels its painter draws, the painter's decision
 * whether to repaint, and the live item in a window. Pixel checks draw into an image or grab the
 * window, then sort sampled points into arc, track or uncovered. The live test also counts paints,
 * which shows when a property change really leads to a new drawing.
 */
#include "timer_ring.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Both colours are opaque, so premultiplied storage keeps them exactly and coverAt can compare
// with plain equality.
const QColor arcColor(255, 0, 0);
const QColor trackColor(0, 0, 255);
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

QImage render(double progress, QSize size = {160, 160}) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; clearing them lets alpha 0 mean that nothing was
    // painted there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    RingPainter{progress, arcColor, trackColor}.paint(painter, QSizeF(size));
    return image;
}

// What covers the pixel: "arc", "track", "none", or the colour when it is neither.
QString coverAt(const QImage& image, QPoint point) {
    const QColor pixel = image.pixelColor(point);
    if (pixel.alpha() == 0)
        return u"none"_s;
    if (pixel == arcColor)
        return u"arc"_s;
    if (pixel == trackColor)
        return u"track"_s;
    // Returning the colour's name makes a failed comparison show what was found, such as
    // "#ff00ff00" for opaque green.
    return pixel.name(QColor::HexArgb);
}

// The point on the ring's middle line `degrees` clockwise from twelve o'clock.
QPoint onRing(QPointF centre, double degrees) {
    // Sine goes to x and minus cosine to y because y grows downwards. Around (80, 80), 0 degrees
    // gives (80, 12), 90 gives (148, 80) and 105 rounds to (146, 98).
    const double a = qDegreesToRadians(degrees);
    return QPointF(centre.x() + 68 * std::sin(a), centre.y() - 68 * std::cos(a)).toPoint();
}

// Counts the paints the item asks for.
class CountingRing : public TimerRing {
public:
    using TimerRing::TimerRing;
    int paints = 0;
    void paint(QPainter* painter) override {
        ++paints;
        TimerRing::paint(painter);
    }
};
} // namespace

class TestTimerRing : public QObject {
    Q_OBJECT
private slots:
    // The graphics API has to be chosen before the first QQuickWindow is created, and initTestCase
    // runs ahead of the tests.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    void arcCoversTheTimeLeftClockwise_data();
    void arcCoversTheTimeLeftClockwise();
    void ringIsCentredWithFixedRadiusAndStroke();
    void shouldRepaint_data();
    void shouldRepaint();
    void itemRepaintsWhenTheDrawingOrTheTrackChanges();
};

void TestTimerRing::arcCoversTheTimeLeftClockwise_data() {
    QTest::addColumn<double>("progress");
    QTest::addColumn<QStringList>("cover"); // at 12, 3, 6 and 9 o'clock, and a little past 3
    QTest::newRow("whole") << 1.0 << QStringList{"arc", "arc", "arc", "arc", "arc"};
    // Progress outside 0 to 1 must draw like the nearer limit: 3.4 as a whole ring, -1.0 as an
    // empty one.
    QTest::newRow("above one") << 3.4 << QStringList{"arc", "arc", "arc", "arc", "arc"};
    // A quarter is 90 degrees, so the arc still covers the sample at 3 o'clock, while the one at
    // 105 degrees shows that it ends soon after.
    QTest::newRow("quarter") << 0.25 << QStringList{"arc", "arc", "track", "track", "track"};
    QTest::newRow("zero") << 0.0 << QStringList{"track", "track", "track", "track", "track"};
    QTest::newRow("negative") << -1.0 << QStringList{"track", "track", "track", "track", "track"};
    QTest::newRow("not a number") << notANumber << QStringList{"track", "track", "track", "track", "track"};
}

void TestTimerRing::arcCoversTheTimeLeftClockwise() {
    QFETCH(double, progress);
    QFETCH(QStringList, cover);
    const QImage image = render(progress);
    const QPointF centre(80, 80);
    QStringList seen;
    // The order of the angles must match the order of the "cover" column, with the extra sample at
    // 105 degrees last.
    for (const double degrees : {0.0, 90.0, 180.0, 270.0, 105.0})
        seen << coverAt(image, onRing(centre, degrees));
    QCOMPARE(seen, cover);
    QCOMPARE(coverAt(image, QPoint(80, 80)), u"none"_s);
}

void TestTimerRing::ringIsCentredWithFixedRadiusAndStroke() {
    // Radius 68 and stroke 8 whatever the size: the stroke spans 64 to 72 from the centre.
    const QImage image = render(1.0, {240, 200});
    // Unequal sides show that the centre follows width and height separately. The samples at 62
    // and 75 lie clear of the stroke's edges, so smoothed edge pixels don't affect them.
    const QPoint centre(120, 100);
    QCOMPARE(coverAt(image, centre - QPoint(0, 68)), u"arc"_s);
    QCOMPARE(coverAt(image, centre - QPoint(0, 71)), u"arc"_s);
    QCOMPARE(coverAt(image, centre - QPoint(0, 75)), u"none"_s);
    QCOMPARE(coverAt(image, centre - QPoint(0, 62)), u"none"_s);
    QCOMPARE(coverAt(image, centre + QPoint(68, 0)), u"arc"_s);
    QCOMPARE(coverAt(image, centre - QPoint(75, 0)), u"none"_s);
}

void TestTimerRing::shouldRepaint_data() {
    QTest::addColumn<double>("oldProgress");
    QTest::addColumn<QColor>("oldArc");
    QTest::addColumn<QColor>("oldTrack");
    QTest::addColumn<double>("newProgress");
    QTest::addColumn<QColor>("newArc");
    QTest::addColumn<QColor>("newTrack");
    QTest::addColumn<bool>("repaint");
    const QColor accent("#E53E3E"), lastMinute("#C53030"), dark("#48484A"), light("#E5E7EB");
    QTest::newRow("nothing differs") << 0.5 << accent << dark << 0.5 << accent << dark << false;
    QTest::newRow("only the track differs") << 0.5 << accent << dark << 0.5 << accent << light << false;
    QTest::newRow("only the arc colour differs") << 0.04 << accent << dark << 0.04 << lastMinute << dark << true;
    QTest::newRow("progress differs") << 0.5 << accent << dark << 0.4 << accent << dark << true;
    QTest::newRow("new progress not a number") << 0.5 << accent << dark << notANumber << accent << dark << true;
    QTest::newRow("old progress not a number") << notANumber << accent << dark << 0.5 << accent << dark << true;
    // NaN compares unequal even to itself, so two such painters count as different and a repaint
    // is expected.
    QTest::newRow("both not a number") << notANumber << accent << dark << notANumber << accent << dark << true;
}

void TestTimerRing::shouldRepaint() {
    QFETCH(double, oldProgress);
    QFETCH(QColor, oldArc);
    QFETCH(QColor, oldTrack);
    QFETCH(double, newProgress);
    QFETCH(QColor, newArc);
    QFETCH(QColor, newTrack);
    QFETCH(bool, repaint);
    const RingPainter old{oldProgress, oldArc, oldTrack};
    const RingPainter next{newProgress, newArc, newTrack};
    // The new painter is asked about the old one, not the other way round.
    QCOMPARE(next.shouldRepaint(old), repaint);
}

void TestTimerRing::itemRepaintsWhenTheDrawingOrTheTrackChanges() {
    QQuickWindow window;
    window.resize(160, 160);
    // The ring lives on the stack but has a parent in the window, so it must be declared after the
    // window: destroyed first, it leaves its parent before the parent deletes its children.
    CountingRing ring(window.contentItem());
    ring.setSize({160, 160});
    ring.setProgress(0.25);
    ring.setProgressColor(arcColor);
    ring.setTrackColor(trackColor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint twelve(80, 12), six(80, 148);
    QImage frame = window.grabWindow();
    QCOMPARE(coverAt(frame, twelve), u"arc"_s);
    QCOMPARE(coverAt(frame, six), u"track"_s);
    // Showing the window may paint more than once, so later checks compare with this count instead
    // of a fixed number.
    const int painted = ring.paints;

    // Setting the same value again must not cause a paint, even though another frame is grabbed.
    ring.setProgress(0.25);
    frame = window.grabWindow();
    QCOMPARE(ring.paints, painted);

    // A theme change: the painter ignores the track colour, the item still redraws.
    const QColor lightTrack(0, 255, 0);
    ring.setTrackColor(lightTrack);
    frame = window.grabWindow();
    QCOMPARE(ring.paints, painted + 1);
    // The raw pixel is compared because coverAt knows just the two original colours. At progress
    // 0.25, 6 o'clock still lies on the track.
    QCOMPARE(frame.pixelColor(six), lightTrack);

    ring.setProgress(1.0);
    frame = window.grabWindow();
    QCOMPARE(coverAt(frame, six), u"arc"_s);
}

QTEST_MAIN(TestTimerRing)
#include "tst_timer_ring.moc"
