#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

namespace testsupport {

// Folder of checked-in test fixtures (tests/data).
QString testDataPath(const QString& relative = QString());
// Folder of the program's data files in the build tree (layout.tpl, help, samples).
QString appDataPath(const QString& relative = QString());
// Path of the built batch tool.
QString cliPath();

// One run of the batch tool: its exit code (-1 when it crashed or did not finish
// within two minutes) and what it wrote, as UTF-8 text.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};
CliRun runCli(const QStringList& args);
// Waits for a started run of the batch tool and collects what it gave back.
CliRun finishCli(QProcess& p);

QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace testsupport

#include <ostream>
// GoogleTest prints QStrings as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
