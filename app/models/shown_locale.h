#pragma once

#include <QLocale>

// The locale of the language Vantel shows, whose month and day names its dates use: the default
// locale the program set for its translation, or American English where none was set ("C").
QLocale shownLocale();
