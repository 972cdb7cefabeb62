#include "theme_data.h"

#include "theme_provider.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {
constexpr QRgb accent = 0xFFE53E3E;
constexpr QRgb white = 0xFFFFFFFF;
} // namespace

QFont uiFont() {
    QFont font = QGuiApplication::font();
    // Text symbol fonts come before the colour emoji font, so "☀" stays a plain glyph in the
    // text's colour while "🍅" is drawn in colour.
    font.setFamilies({font.family(), u"Noto Sans Symbols"_s, u"Noto Sans Symbols2"_s, u"Noto Color Emoji"_s});
    font.setPixelSize(13);
    return font;
}

ThemeData buildTheme(bool dark) {
    ThemeData theme;
    theme.dark = dark;
    theme.pageBackground = QColor::fromRgba(dark ? 0xFF1C1C1E : white);
    theme.surface = theme.pageBackground;
    theme.onSurface = QColor::fromRgba(dark ? 0xFFF5F5F7 : 0xFF111827);
    theme.primary = theme.secondary = theme.error = QColor::fromRgba(accent);
    theme.onPrimary = theme.onSecondary = theme.onError = QColor::fromRgba(white);
    theme.bodySize = 13;
    theme.font = uiFont();
    theme.button = QColor::fromRgba(dark ? 0xFF2C2C2E : 0xFFF3F4F6);
    theme.mid = QColor::fromRgba(dark ? 0xFF48484A : 0xFFD1D5DB);
    theme.shade = QColor::fromRgba(dark ? 0xFF8E8E93 : 0xFF4B5563);
    theme.placeholder = QColor::fromRgba(dark ? 0xFF636366 : 0xFF9CA3AF);
    // Tooltips stand out against the page: dark grey on light, near-white on dark.
    theme.toolTipBase = QColor::fromRgba(dark ? 0xE6FFFFFF : 0xE6616161);
    theme.toolTipText = QColor::fromRgba(dark ? 0xFF000000 : white);
    return theme;
}

const Provider<Theme> themeDataProvider{
    [](ProviderScope& scope) { return new Theme(scope.read(themeProvider)); }};

Theme::Theme(ThemeNotifier& store)
    : store_(&store)
    , light_(buildTheme(false))
    , dark_(buildTheme(true)) {
    connect(store_, &Notifier::stateChanged, this, &Theme::currentChanged);
}

ThemeData Theme::current() const {
    return store_->state() ? dark_ : light_;
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) {
    return qmlSingleton(engine, themeDataProvider);
}
