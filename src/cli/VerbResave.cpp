#include "CliProject.h"
#include "CliVerb.h"
#include "model/SbProject.h"

static int runResave(const QCommandLineParser& parsed)
{
    const QStringList args = parsed.positionalArguments();
    SbProject project;
    return cliproject::load(project, args[0]) && cliproject::save(project, args[1]) ? 0 : 1;
}

static const CliVerb resaveVerb({"resave", "IN OUT", 2, 2, "load a songbook and save it again", {}},
                                runResave);
