#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Every colour of one look, by name. Views and the application frame bind to these names,
// so each value is written once, here. All properties are colours: blending walks them.
struct ThemeColours {
    Q_GADGET
    QML_VALUE_TYPE(themeColours)
    // The panel's page and sections, and their main text.
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor text MEMBER text)
    // Hints, placeholders and the header's symbols.
    Q_PROPERTY(QColor muted MEMBER muted)
    // The header bar and the information card, raised above the page.
    Q_PROPERTY(QColor raised MEMBER raised)
    Q_PROPERTY(QColor divider MEMBER divider)
    // Rings, outlines and the card's border.
    Q_PROPERTY(QColor outline MEMBER outline)
    // Text of lesser weight: the card's lines and the history's rows.
    Q_PROPERTY(QColor softText MEMBER softText)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill)
    Q_PROPERTY(QColor fieldBorder MEMBER fieldBorder)
    Q_PROPERTY(QColor firstTaskTint MEMBER firstTaskTint)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor lastMinute MEMBER lastMinute)
    Q_PROPERTY(QColor done MEMBER done)
    // Text and marks on the accent and done colours.
    Q_PROPERTY(QColor onAccent MEMBER onAccent)
    // The alarm banner's dismiss button, drawn over the accent.
    Q_PROPERTY(QColor onAccentPressed MEMBER onAccentPressed)
    Q_PROPERTY(QColor onAccentHovered MEMBER onAccentHovered)
    Q_PROPERTY(QColor onAccentBorder MEMBER onAccentBorder)
    // The information card's soft shadow, before each layer's own transparency.
    Q_PROPERTY(QColor shadow MEMBER shadow)
    // The focus record's bars of the days before today.
    Q_PROPERTY(QColor chartBar MEMBER chartBar)
    // The timer section: its captions, outlined buttons and mode pills.
    Q_PROPERTY(QColor timerCaption MEMBER timerCaption)
    Q_PROPERTY(QColor buttonText MEMBER buttonText)
    Q_PROPERTY(QColor buttonPressed MEMBER buttonPressed)
    Q_PROPERTY(QColor buttonHovered MEMBER buttonHovered)
    Q_PROPERTY(QColor buttonBorder MEMBER buttonBorder)
    Q_PROPERTY(QColor pillText MEMBER pillText)
    // The quotes section keeps a softer grey scale of its own.
    Q_PROPERTY(QColor quoteText MEMBER quoteText)
    Q_PROPERTY(QColor quoteMuted MEMBER quoteMuted)
    Q_PROPERTY(QColor quoteDivider MEMBER quoteDivider)
    Q_PROPERTY(QColor quoteIcon MEMBER quoteIcon)
    Q_PROPERTY(QColor quoteButtonPressed MEMBER quoteButtonPressed)
    Q_PROPERTY(QColor quoteButtonHovered MEMBER quoteButtonHovered)
    Q_PROPERTY(QColor quoteButtonBorder MEMBER quoteButtonBorder)
    // Handed to the tooltips through the application frame's palette: border, fill and text.
    Q_PROPERTY(QColor controlShade MEMBER controlShade)
    Q_PROPERTY(QColor toolTipBase MEMBER toolTipBase)
    Q_PROPERTY(QColor toolTipText MEMBER toolTipText)
public:
    QColor surface;
    QColor text;
    QColor muted;
    QColor raised;
    QColor divider;
    QColor outline;
    QColor softText;
    QColor fieldFill;
    QColor fieldBorder;
    QColor firstTaskTint;
    QColor accent;
    QColor lastMinute;
    QColor done;
    QColor onAccent;
    QColor onAccentPressed;
    QColor onAccentHovered;
    QColor onAccentBorder;
    QColor shadow;
    QColor chartBar;
    QColor timerCaption;
    QColor buttonText;
    QColor buttonPressed;
    QColor buttonHovered;
    QColor buttonBorder;
    QColor pillText;
    QColor quoteText;
    QColor quoteMuted;
    QColor quoteDivider;
    QColor quoteIcon;
    QColor quoteButtonPressed;
    QColor quoteButtonHovered;
    QColor quoteButtonBorder;
    QColor controlShade;
    QColor toolTipBase;
    QColor toolTipText;
};

ThemeColours buildColours(bool dark);

// Each colour `t` of the way from `from` to `to` (0 gives `from`, 1 gives `to`), channel by
// channel, as a colour animation steps.
ThemeColours blendColours(const ThemeColours& from, const ThemeColours& to, double t);
