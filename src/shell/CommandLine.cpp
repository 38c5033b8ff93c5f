#include "CommandLine.h"

#include "base/FileName.h"

// Made absolute as a string: a name that is not UTF-8 keeps its bytes (see
// filename::decode), which QFileInfo would not.
QString absolutePath(const QString& path)
{
    return path.isEmpty() ? path : filename::absolute(path);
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
