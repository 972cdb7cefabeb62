/*
 * Gives dates a real language, as the C locale names none.
 */
#include "shown_locale.h"

QLocale shownLocale() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}
