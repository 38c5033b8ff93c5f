#include "CliProject.h"
#include "CliVerb.h"

static int runResave(const QStringList& args)
{
    if (args.size() != 2) {
        cliErr(QStringLiteral("usage: cantorelle-cli resave IN OUT\n"));
        return 2;
    }
    SbProject project;
    return cliLoadProject(args[0], project) && cliSaveProject(project, args[1]) ? 0 : 1;
}

static const CliVerb resaveVerb("resave", "resave IN OUT           load a songbook and save it again", runResave);
