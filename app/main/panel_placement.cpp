#include "panel_placement.h"

#include <algorithm>
#include <cmath>

namespace {
// Between the icon and the panel, and between the panel and the work area's edge.
constexpr double gap = 4;
// Where the panel opens when neither the icon nor the screens are known.
constexpr QPointF fallbackPosition{800, 30};

double distance(const QRectF& area, const QPointF& point) {
    const double dx = std::max({area.left() - point.x(), 0.0, point.x() - area.right()});
    const double dy = std::max({area.top() - point.y(), 0.0, point.y() - area.bottom()});
    return std::hypot(dx, dy);
}

// The screen on whose bar area the icon lies, the nearest to its middle where it spans two; none
// where it lies wholly inside work areas or off every screen.
const ScreenArea* barHolding(const QRectF& icon, const QList<ScreenArea>& displays) {
    const ScreenArea* found = nullptr;
    for (const ScreenArea& display : displays) {
        const QRectF onScreen = icon & display.frame;
        if (onScreen.isEmpty() || display.workArea.contains(onScreen))
            continue;
        if (!found || distance(display.frame, icon.center()) < distance(found->frame, icon.center()))
            found = &display;
    }
    return found;
}

// The screen under the pointer, else the primary.
const ScreenArea& pointerDisplay(const std::optional<QPointF>& pointer, const QList<ScreenArea>& displays) {
    if (pointer)
        for (const ScreenArea& display : displays)
            if (display.frame.contains(*pointer))
                return display;
    return displays.first();
}

// Moved only where it crosses the edge of [low, high), and then to lie `gap` inside it.
double keepWithin(double start, double length, double low, double high) {
    if (start + length > high)
        start = high - length - gap;
    if (start < low)
        start = low + gap;
    return std::max(start, low);
}
} // namespace

PanelPlacement placePanel(const std::optional<QRectF>& icon, const QList<ScreenArea>& displays,
                          const std::optional<QPointF>& pointer) {
    if (displays.isEmpty()) {
        // Nothing known of the screens: centred below the icon, not adjusted, or at a fixed place.
        return icon ? PanelPlacement{{icon->center().x() - panelWidth / 2, icon->bottom() + gap}, panelHeight}
                    : PanelPlacement{fallbackPosition, panelHeight};
    }
    const ScreenArea* bar = icon ? barHolding(*icon, displays) : nullptr;
    const ScreenArea& display = bar ? *bar : pointerDisplay(pointer, displays);
    const QRectF work = display.workArea;
    // The panel's content scrolls, so on a short screen the window is made to fit.
    const double height = std::min(panelHeight, work.height() - gap);
    if (!bar)
        return {{work.right() - panelWidth - gap, work.top() + gap}, height};

    const bool upperHalf = icon->center().y() < display.frame.center().y();
    // The bar the icon sits in, told by the side on which it starts outside the work area (an item
    // wider than a side bar sticks out of it).
    const bool inTopOrBottomBar = icon->top() < work.top() || icon->bottom() > work.bottom();
    const bool inLeftBar = !inTopOrBottomBar && icon->left() < work.left();
    const bool inRightBar = !inTopOrBottomBar && icon->right() > work.right();
    QPointF at;
    if (inLeftBar || inRightBar) {
        at.setX(inLeftBar ? std::min(icon->right(), work.left()) + gap
                          : std::max(icon->left(), work.right()) - gap - panelWidth);
        at.setY(upperHalf ? icon->top() : icon->bottom() - height);
    } else {
        at.setX(icon->center().x() - panelWidth / 2);
        at.setY(upperHalf ? icon->bottom() + gap : icon->top() - gap - height);
    }
    at.setX(keepWithin(at.x(), panelWidth, work.left(), work.right()));
    at.setY(keepWithin(at.y(), height, work.top(), work.bottom()));
    return {at, height};
}
