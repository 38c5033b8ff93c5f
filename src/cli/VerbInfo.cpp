/*
 * Prints a book's summary as JSON on stdout, with each song's text when asked for.
 */
#include "CliProject.h"
#include "CliVerb.h"
#include "ProjectSummary.h"
#include "model/SbProject.h"

#include <QJsonDocument>

namespace {

int runInfo(const QCommandLineParser& args)
{
    InfoOptions options;
    options.text = args.isSet(QStringLiteral("text"));
    const QString file = args.positionalArguments().first();
    SbProject project;
    // A book that fails to load leaves stdout empty, as no JSON has been written yet.
    if (!cliproject::load(project, file))
        return 1;
    // Each piece is passed on as it is made, so the whole summary is not held in memory.
    writeProjectSummary(project, options, [](const QByteArray& bytes) { cliOutBytes(bytes); });
    return 0;
}

} // namespace

static const CliVerb infoVerb({"info",
                               "FILE",
                               1,
                               1,
                               "print a JSON summary of a songbook",
                               {{"text", "also give each song's plain text"}},
                               false},
                              runInfo);
