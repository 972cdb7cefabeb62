/*
 * Builds the toolkit theme for both looks and serves the one that the theme store's state selects.
 * Both looks are made once in the constructor, so a switch only picks the other stored copy, and
 * blend() mixes the stored colour sets without rebuilding them.
 */
#include "theme_data.h"

#include "theme_provider.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

QFont uiFont() {
    QFont font = QGuiApplication::font();
    // Text symbol fonts come before the colour emoji font, so "☀" stays a plain glyph in the
    // text's colour while "🍅" is drawn in colour.
    font.setFamilies({font.family(), u"Noto Sans Symbols"_s, u"Noto Sans Symbols2"_s, u"Noto Color Emoji"_s});
    // The same number as bodySize in buildTheme(); change the two together.
    font.setPixelSize(13);
    return font;
}

ThemeData buildTheme(bool dark) {
    const ThemeColours colours = buildColours(dark);
    ThemeData theme;
    theme.dark = dark;
    theme.pageBackground = colours.surface;
    theme.surface = colours.surface;
    theme.onSurface = colours.text;
    theme.primary = theme.secondary = theme.error = colours.accent;
    theme.onPrimary = theme.onSecondary = theme.onError = colours.onAccent;
    theme.bodySize = 13;
    theme.font = uiFont();
    return theme;
}

const Provider<Theme> themeDataProvider{
    [](ProviderScope& scope) { return new Theme(scope.read(themeProvider)); }};

Theme::Theme(ThemeNotifier& store)
    : store_(&store)
    , light_(buildTheme(false))
    , dark_(buildTheme(true))
    , lightColours_(buildColours(false))
    , darkColours_(buildColours(true)) {
    // Passes the store's change on as currentChanged, which makes QML bindings read current()
    // again.
    connect(store_, &Notifier::stateChanged, this, &Theme::currentChanged);
}

// A true state means dark.
ThemeData Theme::current() const {
    return store_->state() ? dark_ : light_;
}

// QML calls this to obtain its singleton, which comes from the same provider that C++ code reads.
Theme* Theme::create(QQmlEngine* engine, QJSEngine*) {
    return qmlSingleton(engine, themeDataProvider);
}

ThemeColours Theme::blend(double darkness) const {
    return blendColours(lightColours_, darkColours_, darkness);
}
