#include "CliProject.h"
#include "CliVerb.h"
#include "model/SbProject.h"

static int runResave(const QStringList& args)
{
    if (args.size() != 2) {
        cliErr(QStringLiteral("usage: cantorelle-cli resave IN OUT\n"));
        return 2;
    }
    SbProject project;
    return cliproject::load(project, args[0]) && cliproject::save(project, args[1]) ? 0 : 1;
}

static const CliVerb
    resaveVerb("resave", "resave IN OUT           load a songbook and save it again", runResave);
