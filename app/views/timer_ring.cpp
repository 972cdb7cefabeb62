#include "timer_ring.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

void RingPainter::paint(QPainter& painter, QSizeF size) const {
    const QPointF centre(size.width() / 2, size.height() / 2);
    QPen trackPen(trackColor, strokeWidth, Qt::SolidLine, Qt::RoundCap);
    QPen arcPen(progressColor, strokeWidth, Qt::SolidLine, Qt::RoundCap);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(trackPen);
    painter.drawEllipse(centre, radius, radius);

    // Written as "not greater than" so that NaN draws the track alone too.
    if (!(progress > 0)) {
        painter.restore();
        return;
    }
    // A progress above 1 (the clock was set back) looks like a whole circle anyway; capping
    // keeps a huge or infinite value from turning into thousands of laps.
    const double sweep = std::min(progress, 1.0) * 360.0;
    const QRectF square(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    // Qt counts angles counter-clockwise from three o'clock: 90° is twelve o'clock and a
    // negative sweep runs clockwise on the screen.
    arc.arcMoveTo(square, 90.0);
    arc.arcTo(square, 90.0, -sweep);
    painter.setPen(arcPen);
    painter.drawPath(arc);
    painter.restore();
}

bool RingPainter::shouldRepaint(const RingPainter& old) const {
    if (old.progress != progress || std::isnan(old.progress) || std::isnan(progress))
        return true;
    return old.progressColor != progressColor;
}

TimerRing::TimerRing(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void TimerRing::paint(QPainter* painter) {
    painter_.paint(*painter, size());
}

bool TimerRing::replacePainter(const RingPainter& next) {
    const bool repaint = next.shouldRepaint(painter_);
    painter_ = next;
    if (repaint)
        update();
    return repaint;
}

void TimerRing::setProgress(double progress) {
    RingPainter next = painter_;
    next.progress = progress;
    // NaN never equals itself, yet setting NaN again is no change for QML.
    const bool same =
        next.progress == painter_.progress || (std::isnan(next.progress) && std::isnan(painter_.progress));
    replacePainter(next);
    if (!same)
        emit progressChanged();
}

void TimerRing::setProgressColor(const QColor& color) {
    if (color == painter_.progressColor)
        return;
    RingPainter next = painter_;
    next.progressColor = color;
    replacePainter(next);
    emit progressColorChanged();
}

void TimerRing::setTrackColor(const QColor& color) {
    if (color == painter_.trackColor)
        return;
    RingPainter next = painter_;
    next.trackColor = color;
    // The painter ignores the track colour, so a theme change has to ask for the redraw here.
    if (!replacePainter(next))
        update();
    emit trackColorChanged();
}
