/*
 * Finds the test data, program data and batch tool, runs that tool and reads or writes whole files
 * for the tests. Each location comes from an environment variable or else from a default compiled
 * in.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace testsupport {

static QString joined(const char* var, const char* fallback, const QString& relative)
{
    // The default applies only when the variable is unset; one set to an empty string is used as
    // it is.
    const QString base = qEnvironmentVariable(var, QString::fromUtf8(fallback));
    return relative.isEmpty() ? base : QDir(base).filePath(relative);
}

QString testDataPath(const QString& relative)
{
    return joined("CANTORELLE_TEST_DATA", CANTORELLE_TEST_DATA_DEFAULT, relative);
}
QString appDataPath(const QString& relative)
{
    return joined("CANTORELLE_DATA_DIR", CANTORELLE_DATA_DIR_DEFAULT, relative);
}
QString cliPath()
{
    return qEnvironmentVariable("CANTORELLE_CLI", QStringLiteral(CANTORELLE_CLI_DEFAULT));
}

CliRun runCli(const QStringList& args)
{
    QProcess p;
    p.start(cliPath(), args);
    return finishCli(p);
}

CliRun finishCli(QProcess& p)
{
    CliRun r;
    // Output written before a crash or timeout is dropped: both texts stay empty.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unreadable file and an empty one give the same result.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A partial write counts as failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace testsupport
