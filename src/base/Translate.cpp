#include "Translate.h"

#include "AppFolder.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
// The translator of the program's own texts, while one is installed (a
// QPointer, so it reads null once the translator is deleted).
QPointer<QTranslator>& programTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}
} // namespace

void installTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    const QLocale locale;
    programTranslator() = nullptr;
    // Qt's base texts first: the program's own translator, installed later, is
    // asked first and so wins where both translate the same context.
    const struct
    {
        const char* name;
        QString folder;
        bool ownTexts; // the program's own texts, rather than Qt's
    } files[] = {
        {"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath), false},
        {"cantorelle", AppFile(QStringLiteral("translations")), true},
    };
    for (const auto& file : files) {
        auto* translator = new QTranslator(app);
        if (translator->load(locale, QLatin1String(file.name), QStringLiteral("_"), file.folder)) {
            QCoreApplication::installTranslator(translator);
            if (file.ownTexts)
                programTranslator() = translator;
        } else {
            delete translator;
        }
    }
}

QString uiLanguage()
{
    const QTranslator* translator = programTranslator();
    if (!translator || translator->language().isEmpty())
        return QStringLiteral("en");
    // "de" or "de_DE": the language part alone.
    return translator->language().section(QLatin1Char('_'), 0, 0).toLower();
}
