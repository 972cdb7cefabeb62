#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

using namespace Qt::StringLiterals;

Translations::Translations() {
    QLocale chosen(QLocale::English, QLocale::UnitedStates);
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        // The catalogues built into the program: "vantel_pt_BR.qm" for "pt-BR", "vantel_de.qm"
        // for "de-AT".
        if (vantel_.load(locale, u"vantel"_s, u"_"_s, u":/i18n"_s)) {
            chosen = locale;
            break;
        }
    }
    // The month and day names of the dates shown, in the same language.
    QLocale::setDefault(chosen);
    if (vantel_.isEmpty())
        return;
    QCoreApplication::installTranslator(&vantel_);
    // Qt's own texts (the command line parser's errors, the text fields' menus).
    if (qt_.load(chosen, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&vantel_);
}
