#include "CliProject.h"
#include "CliVerb.h"
#include "model/SbProject.h"

static int runResave(const QCommandLineParser& parsed)
{
    const QStringList args = parsed.positionalArguments();
    // The output is kept from before the input is read: with the same file as both, a
    // change saved in between by another program would otherwise be lost.
    const auto lock = cliproject::lockBook(args[1]);
    if (!lock)
        return 1;
    SbProject project;
    return cliproject::load(project, args[0]) && cliproject::save(project, args[1]) ? 0 : 1;
}

static const CliVerb resaveVerb({"resave", "IN OUT", 2, 2, "load a songbook and save it again", {}},
                                runResave);
