#pragma once
// The program speaks the desktop's language where a translation of it is
// bundled (German, French: i18n/tarvello_<language>.ts, built into the
// program as Qt resources), together with Qt's own texts of that language;
// otherwise English, the language the program is written in.

#include <QLocale>
#include <QString>

class QCoreApplication;

// Installs in `application` the translation of the first of `desktop`'s
// languages (QLocale::uiLanguages()) that has one in `directory`, and Qt's own
// texts of that language; returns whether one was found (false: English).
// The windows, the command line and the user guide all speak the language
// chosen here.
bool installTranslations(QCoreApplication &application, const QLocale &desktop = QLocale::system(),
                         const QString &directory = QStringLiteral(":/i18n"));

// The core's texts (report lines, captions, messages) are asked of the
// translators installed in Qt from now on.
void translateCoreTexts();
