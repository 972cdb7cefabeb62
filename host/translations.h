#pragma once

#include <QLocale>
#include <QTranslator>

// Vantel's catalogue and Qt's own for the first of the desktop's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in QLocale::uiLanguages() order) that Vantel has, installed in the
// application object for as long as this lives. English, the language of the texts in the code,
// needs none; it also ends the search when it comes before any language Vantel has.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QTranslator vantel_;
    QTranslator qt_;
};
