#include "CliProject.h"
#include "CliVerb.h"
#include "model/LayoutTemplate.h"
#include "model/SbProject.h"

#include <QFile>

static int runMakeTemplate(const QCommandLineParser& parsed)
{
    const QStringList args = parsed.positionalArguments();
    QFile in(args[0]);
    if (!in.open(QIODevice::ReadOnly)) {
        cliErr(QStringLiteral("cantorelle-cli: %1: %2\n").arg(args[0], in.errorString()));
        return 1;
    }
    SbProject project;
    project.setTitle(QStringLiteral("Layout template"));
    QString error;
    if (!ReadLayoutTemplateSource(QString::fromUtf8(in.readAll()), project, &error)) {
        cliErr(QStringLiteral("cantorelle-cli: %1: %2\n").arg(args[0], error));
        return 1;
    }
    return cliproject::save(project, args[1]) ? 0 : 1;
}

static const CliVerb makeTemplateVerb(
    {"make-template", "SOURCE OUT", 2, 2, "build layout.tpl from its text source", {}},
    runMakeTemplate);
