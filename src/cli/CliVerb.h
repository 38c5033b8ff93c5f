#pragma once
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

// Verbs of cantorelle-cli register themselves from their own source file with a static
// CliVerb: the verb's name, its positional arguments as the usage shows them (and how
// many it takes), a one-line summary and its options. The tool parses the arguments
// with QCommandLineParser before the verb runs: --help prints the verb's usage, an
// unknown option or a wrong number of arguments is refused with it (exit code 2).
//
//   static const CliVerb textVerb(
//       {"text", "BOOK.sgb OUT.txt", 2, 2, "export the songs as a text document",
//        {{"chords", "chord lines over lyric lines"}}},
//       runText);   // int runText(const QCommandLineParser& args)
//
// An option with a valueName takes a value (--title T); one without is a switch.
struct CliOption
{
    const char* name;
    const char* description;
    const char* valueName = nullptr;
};

struct CliVerbSpec
{
    const char* name;
    const char* arguments; // positional arguments as the usage shows them
    int minArguments = 0;
    int maxArguments = 0; // -1: any number
    const char* summary = "";
    std::vector<CliOption> options;
    // Whether the verb needs Qt GUI (fonts, documents, painting); a verb that does not
    // starts faster without it.
    bool needsGui = true;
};

using CliVerbFunction = std::function<int(const QCommandLineParser& args)>;

struct CliVerbInfo
{
    CliVerbSpec spec;
    CliVerbFunction run;
};

std::map<QString, CliVerbInfo>& cliVerbs();

struct CliVerb
{
    CliVerb(CliVerbSpec spec, CliVerbFunction run)
    {
        const QString name = QString::fromLatin1(spec.name);
        cliVerbs()[name] = {std::move(spec), std::move(run)};
    }
};

// The verb's usage: its synopsis line, summary and options.
QString cliVerbUsage(const CliVerbSpec& spec);
// Parses args (the arguments after the verb's name) and runs the verb; returns the exit
// code. Kept apart from main so that the parsing rules are the same for every verb.
int runCliVerb(const CliVerbInfo& verb, const QStringList& args);

// Output helpers: UTF-8 to stdout and stderr.
void cliOut(const QString& text);
void cliOutBytes(const QByteArray& utf8); // already UTF-8: written as it is
void cliErr(const QString& text);
