/*
 * Builds the app's colour set for the dark or the light look and mixes two such sets at a given
 * fraction. Colours are written as 0xAARRGGBB, alpha first. buildColours assigns each field by
 * name, while blendColours walks the properties of ThemeColours, so a new colour must be declared
 * as a property there to take part in blending.
 */
#include "theme_colours.h"

#include <QMetaProperty>

namespace {
// fromRgba keeps the alpha byte; the QColor constructor from a QRgb ignores it and would make
// 0x38FFFFFF opaque white.
QColor rgba(QRgb value) {
    return QColor::fromRgba(value);
}

// The dark look takes the first value, the light look the second.
QColor pick(bool dark, QRgb darkValue, QRgb lightValue) {
    return rgba(dark ? darkValue : lightValue);
}

// Linear in each channel, alpha included: t = 0 gives the first colour, t = 1 the second. At t =
// 0.25 a channel going from 0.2 to 0.6 becomes 0.2 + 0.4 * 0.25 = 0.3. t is not clamped here.
QColor blend(const QColor& from, const QColor& to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}
} // namespace

ThemeColours buildColours(bool dark) {
    ThemeColours c;
    c.surface = pick(dark, 0xFF1C1C1E, 0xFFFFFFFF);
    c.text = pick(dark, 0xFFF5F5F7, 0xFF111827);
    c.muted = pick(dark, 0xFF636366, 0xFF9CA3AF);
    c.raised = pick(dark, 0xFF2C2C2E, 0xFFFFFFFF);
    c.divider = pick(dark, 0xFF3A3A3C, 0xFFF3F4F6);
    c.outline = pick(dark, 0xFF48484A, 0xFFE5E7EB);
    c.softText = pick(dark, 0xFFC7C7CC, 0xFF374151);
    c.fieldFill = pick(dark, 0xFF2C2C2E, 0xFFF9FAFB);
    c.fieldBorder = pick(dark, 0xFF3A3A3C, 0xFFF3F4F6);
    c.firstTaskTint = pick(dark, 0xFF3A1A1A, 0xFFFFF5F5);
    // From here to shadow the values are the same in both looks, so they bypass pick.
    c.accent = rgba(0xFFE53E3E);
    c.lastMinute = rgba(0xFFC53030);
    c.done = rgba(0xFF22C55E);
    c.onAccent = rgba(0xFFFFFFFF);
    // White at partial opacity: 0x38 is 56 of 255, about 22 percent, and 0x1F is 31, about 12
    // percent.
    c.onAccentPressed = rgba(0x38FFFFFF);
    c.onAccentHovered = rgba(0x1FFFFFFF);
    c.onAccentBorder = rgba(0x8AFFFFFF);
    c.shadow = rgba(0xFF000000);
    c.chartBar = pick(dark, 0xFF636366, 0xFFD1D5DB);
    c.timerCaption = pick(dark, 0xFF8E8E93, 0xFF6B7280);
    c.buttonText = pick(dark, 0xFFF5F5F7, 0xFF374151);
    c.buttonPressed = pick(dark, 0xFF3A3A3C, 0xFFF3F4F6);
    c.buttonHovered = pick(dark, 0xFF2C2C2E, 0xFFF9FAFB);
    c.buttonBorder = pick(dark, 0xFF48484A, 0xFFD1D5DB);
    c.pillText = pick(dark, 0xFFC7C7CC, 0xFF4B5563);
    c.quoteText = pick(dark, 0xFFEDEDF0, 0xFF2C2C2E);
    c.quoteMuted = pick(dark, 0xFF8E8E93, 0xFF8A8A8E);
    c.quoteDivider = pick(dark, 0xFF38383A, 0xFFE5E5EA);
    c.quoteIcon = pick(dark, 0xFFC7C7CC, 0xFF48484A);
    c.quoteButtonPressed = pick(dark, 0xFF3A3A3C, 0xFFE5E5EA);
    c.quoteButtonHovered = pick(dark, 0xFF2C2C2E, 0xFFF2F2F7);
    c.quoteButtonBorder = pick(dark, 0xFF48484A, 0xFFD1D1D6);
    c.controlShade = pick(dark, 0xFF8E8E93, 0xFF4B5563);
    // Tooltips stand out against the page: dark grey on light, near-white on dark.
    c.toolTipBase = pick(dark, 0xE6FFFFFF, 0xE6616161);
    c.toolTipText = pick(dark, 0xFF000000, 0xFFFFFFFF);
    return c;
}

ThemeColours blendColours(const ThemeColours& from, const ThemeColours& to, double t) {
    ThemeColours out;
    const QMetaObject& meta = ThemeColours::staticMetaObject;
    // Starting at propertyOffset takes in just the properties that ThemeColours itself declares.
    // Each is read as a QColor from both sets.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        property.writeOnGadget(&out, blend(property.readOnGadget(&from).value<QColor>(),
                                           property.readOnGadget(&to).value<QColor>(), float(t)));
    }
    return out;
}
