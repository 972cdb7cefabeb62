#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QPainter;

// Draws the countdown ring: a track circle and, over it, the arc of the time still left,
// from twelve o'clock clockwise. A plain value, built anew for every change.
struct RingPainter {
    static constexpr double radius = 68.0;
    static constexpr double strokeWidth = 8.0;

    double progress = 0.0;
    QColor progressColor;
    QColor trackColor;

    void paint(QPainter& painter, QSizeF size) const;
    // Whether the drawing differs from what `old` drew. The track colour is not compared:
    // the ring item redraws on a theme change by itself.
    bool shouldRepaint(const RingPainter& old) const;
};

// The ring as a Qt Quick item; repaints only when the painter says the drawing changed.
class TimerRing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor progressColor READ progressColor WRITE setProgressColor NOTIFY progressColorChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)
public:
    explicit TimerRing(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    double progress() const { return painter_.progress; }
    QColor progressColor() const { return painter_.progressColor; }
    QColor trackColor() const { return painter_.trackColor; }
    void setProgress(double progress);
    void setProgressColor(const QColor& color);
    void setTrackColor(const QColor& color);

signals:
    void progressChanged();
    void progressColorChanged();
    void trackColorChanged();

private:
    // Takes `next` as the painter; true when it must be drawn.
    bool replacePainter(const RingPainter& next);

    RingPainter painter_;
};
