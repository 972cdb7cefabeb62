#pragma once

#include "provider_scope.h"
#include "theme_colours.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ThemeNotifier;

// The toolkit theme of one look: the colour scheme, the body text and the font that the
// application frame hands to every standard control.
struct ThemeData {
    Q_GADGET
    QML_VALUE_TYPE(themeData)
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
    Q_PROPERTY(QColor onError MEMBER onError)
    Q_PROPERTY(int bodySize MEMBER bodySize)
    Q_PROPERTY(QFont font MEMBER font)
public:
    bool dark = false;
    QColor pageBackground;
    QColor surface;
    QColor onSurface;
    QColor primary;
    QColor secondary;
    QColor error;
    QColor onPrimary;
    QColor onSecondary;
    QColor onError;
    int bodySize = 13;
    QFont font;
};

ThemeData buildTheme(bool dark);

// The one font of all text: the desktop's UI font at the body size, falling back to symbol
// and colour emoji fonts for the glyphs it lacks.
QFont uiFont();

// The theme in force, following the theme store; what the application frame applies.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ThemeData current READ current NOTIFY currentChanged)
public:
    explicit Theme(ThemeNotifier& store);

    ThemeData current() const;
    // The named colours `darkness` of the way from the light look (0) to the dark one (1).
    Q_INVOKABLE ThemeColours blend(double darkness) const;

    static Theme* create(QQmlEngine* engine, QJSEngine*);

signals:
    void currentChanged();

private:
    ThemeNotifier* store_;
    ThemeData light_;
    ThemeData dark_;
    ThemeColours lightColours_;
    ThemeColours darkColours_;
};

extern const Provider<Theme> themeDataProvider;
