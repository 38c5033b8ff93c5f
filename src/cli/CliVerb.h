#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// Verbs of cantorelle-cli register themselves from their own source file:
//   static const CliVerb infoVerb("info", "info [--text] FILE   print a JSON summary", runInfo);
// A verb gets the arguments after its name and returns the process exit code.
using CliVerbFunction = std::function<int(const QStringList& args)>;

struct CliVerbInfo
{
    QString usage;
    CliVerbFunction run;
};

std::map<QString, CliVerbInfo>& cliVerbs();

struct CliVerb
{
    CliVerb(const char* name, const char* usage, CliVerbFunction run)
    {
        cliVerbs()[QString::fromLatin1(name)] = {QString::fromUtf8(usage), std::move(run)};
    }
};

// Output helpers: UTF-8 to stdout and stderr.
void cliOut(const QString& text);
void cliErr(const QString& text);
