/*
 * Finds the HTML file for a help context, trying the folder of the language before the English
 * file beside it.
 */
#include "HelpTopics.h"

#include "AppFolder.h"
#include "base/Translate.h"

#include <QDir>
#include <QFileInfo>

const std::vector<int>& HelpContextNumbers()
{
    static const std::vector<int> numbers = {1000, 1020, 2000, 2020, 1080, 1085, 1090,
                                             1100, 1110, 3020, 3030, 3040, 3070};
    return numbers;
}

QString HelpFolder()
{
    return AppFile(QStringLiteral("help"));
}

Result<QString> FindHelpTopic(int context, const QString& helpFolder, const QString& language)
{
    // Checked first, so that a missing help folder gets its own message instead of being reported
    // as one missing topic.
    if (!QFileInfo(helpFolder).isDir())
        return Failure{trc("HelpTopics", "The help files could not be found in %1.")
                           .arg(QDir::toNativeSeparators(helpFolder))};
    // With context 1020 and language "de" this tries de/1020.html, then 1020.html, both under
    // helpFolder. A translated file that is missing or unreadable is no failure by itself; only
    // the English one decides that.
    const QString name = QString::number(context) + QLatin1String(".html");
    if (!language.isEmpty() && language != QLatin1String("en")) {
        const QFileInfo translated(QDir(helpFolder).filePath(language + QLatin1Char('/') + name));
        if (translated.isFile() && translated.isReadable())
            return translated.filePath();
    }
    const QString path = QDir(helpFolder).filePath(name);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return Failure{trc("HelpTopics", "The help topic %1 could not be found (%2).")
                           .arg(context)
                           .arg(QDir::toNativeSeparators(path))};
    return path;
}
