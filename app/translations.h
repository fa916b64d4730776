#pragma once
// The program speaks the desktop's language where a translation of it is
// bundled (German, French: i18n/tarvello_<language>.ts, built into the
// program as Qt resources), together with Qt's own texts of that language;
// otherwise English, the language the program is written in.

class QApplication;

void installTranslations(QApplication &application);

// The core's texts (report lines, captions, messages) are asked of the
// translators installed in Qt from now on.
void translateCoreTexts();
