#include "app/translations.h"

#include "core/text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installTranslations(QCoreApplication &application, const QLocale &desktop, const QString &directory)
{
    // The desktop's languages in its order of preference (the system locale
    // reads LANGUAGE, then LC_ALL, LC_MESSAGES, LANG); the first with a
    // translation is taken.
    auto *program = new QTranslator(&application);
    if (!program->load(desktop, QStringLiteral("tarvello"), QStringLiteral("_"), directory)) {
        delete program;
        return false; // English
    }
    QCoreApplication::installTranslator(program);
    translateCoreTexts();
    // Qt's own texts (the buttons of the standard dialogs) in the same
    // language, where Debian ships them (package qt6-translations-l10n).
    auto *qt = new QTranslator(&application);
    if (qt->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

void translateCoreTexts()
{
    setTextTranslator([](const char *context, const char *source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}
