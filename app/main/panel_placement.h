#pragma once

#include "screen_retriever.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

// Where the panel opens, and how tall it is there.
struct PanelPlacement {
    QPointF position;
    double height = 0;

    bool operator==(const PanelPlacement&) const = default;
};

inline constexpr double panelWidth = 360;
inline constexpr double panelHeight = 750;

// The panel's place beside the tray icon, in logical pixels. Centred 4 pixels below an icon in
// the upper half of its screen (above one in the lower half, beside a bar along the left or right
// edge), then moved as little as needed to lie inside that screen's work area, made
// shorter where the work area is. The icon counts only where it lies on a screen's bar area (the
// part outside its work area): some hosts report a point inside the icon, or (0, 0), instead of
// one on the screen. Without an icon that counts: the top right of the work area of the screen
// under the `pointer`, else of the primary. `displays` holds every screen, the primary first;
// with none known, the panel is centred 4 pixels below the icon as it is, or put at a fixed place.
PanelPlacement placePanel(const std::optional<QRectF>& icon, const QList<ScreenArea>& displays,
                          const std::optional<QPointF>& pointer);
