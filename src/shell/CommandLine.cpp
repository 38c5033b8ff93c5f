#include "CommandLine.h"

#include <QDir>
#include <QFileInfo>

QString absolutePath(const QString& path)
{
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString CommandLineText(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' '));
}

QString StartFileFromCommandLine(const QString& text)
{
    QString file = text;
    if (file.startsWith(QLatin1Char('"')))
        file.remove(0, 1);
    if (file.endsWith(QLatin1Char('"')))
        file.chop(1);
    return file;
}
