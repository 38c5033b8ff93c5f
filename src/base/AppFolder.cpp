#include "AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString AppFolder()
{
    const QString overridden = qEnvironmentVariable("CANTORELLE_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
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
