/*
 * Builds a layout template file from its text source, by reading the layouts into a new project
 * and saving that project.
 */
#include "CliProject.h"
#include "CliVerb.h"
#include "base/Translate.h"
#include "model/InputFile.h"
#include "model/LayoutTemplate.h"
#include "model/SbProject.h"

static int runMakeTemplate(const QCommandLineParser& parsed)
{
    const QStringList args = parsed.positionalArguments();
    const Result<QByteArray> in =
        inputfile::read(args[0], inputfile::kTextLimit, trc("cli", "a layout template source"));
    if (!in) {
        cliErr(QStringLiteral("cantorelle-cli: %1\n").arg(in.error()));
        return 1;
    }
    SbProject project;
    project.setTitle(QStringLiteral("Layout template"));
    // A source that cannot be parsed ends the run before the save, so the output file is not
    // written. The message names the source path, because the parser is given only the text.
    if (const Result<void> read = ReadLayoutTemplateSource(QString::fromUtf8(*in), project);
        !read) {
        cliErr(QStringLiteral("cantorelle-cli: %1: %2\n").arg(args[0], read.error()));
        return 1;
    }
    return cliproject::save(project, args[1]) ? 0 : 1;
}

static const CliVerb makeTemplateVerb(
    {"make-template", "SOURCE OUT", 2, 2, "build layout.tpl from its text source", {}},
    runMakeTemplate);
