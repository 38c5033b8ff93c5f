/*
 * Looks up the data folder afresh on each call: the environment variable first, then the folder
 * beside the executable if it exists, else the path compiled in. The other two functions build on
 * that answer.
 */
#include "AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString AppFolder()
{
    const QString overridden = qEnvironmentVariable("CANTORELLE_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    // Without an application object, applicationDirPath() has no answer, so this step is skipped.
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("../share/cantorelle"));
        if (QFileInfo(beside).isDir())
            return QDir::cleanPath(beside);
    }
    return QStringLiteral(CANTORELLE_DATADIR);
}

QString AppFile(const QString& name)
{
    return QDir(AppFolder()).filePath(name);
}

bool IsInAppFolder(const QString& path)
{
    const QString folder = QFileInfo(AppFolder()).canonicalFilePath();
    if (folder.isEmpty() || path.isEmpty())
        return false;
    // A path that does not exist yet is judged by the nearest folder above it that does.
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!info.exists() && !info.isRoot() && info.absoluteFilePath() != info.absolutePath())
        info = QFileInfo(info.absolutePath());
    const QString real = info.canonicalFilePath();
    // The added slash keeps siblings out: for folder /a/data, /a/data2/x does not match.
    return !real.isEmpty() && (real == folder || real.startsWith(folder + QLatin1Char('/')));
}
