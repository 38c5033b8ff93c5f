#include "Translate.h"

#include "AppFolder.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    const QLocale locale;
    // Qt's base texts first: the program's own translator, installed later, is
    // asked first and so wins where both translate the same context.
    const struct
    {
        const char* name;
        QString folder;
    } files[] = {
        {"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {"cantorelle", AppFile(QStringLiteral("translations"))},
    };
    for (const auto& file : files) {
        auto* translator = new QTranslator(app);
        if (translator->load(locale, QLatin1String(file.name), QStringLiteral("_"), file.folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
