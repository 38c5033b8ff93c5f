#include "TestSupport.h"

#include <QDir>
#include <QFile>

namespace testsupport {

static QString joined(const char* var, const QString& relative)
{
    const QString base = qEnvironmentVariable(var);
    return relative.isEmpty() ? base : QDir(base).filePath(relative);
}

QString testDataPath(const QString& relative) { return joined("CANTORELLE_TEST_DATA", relative); }
QString appDataPath(const QString& relative) { return joined("CANTORELLE_DATA_DIR", relative); }
QString cliPath() { return qEnvironmentVariable("CANTORELLE_CLI"); }

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace testsupport
