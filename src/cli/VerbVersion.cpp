/*
 * Prints the program's name and version, a string fixed at compile time.
 */
#include "CliVerb.h"

static int runVersion(const QCommandLineParser&)
{
    cliOut(QStringLiteral("cantorelle-cli " CANTORELLE_VERSION "\n"));
    return 0;
}

static const CliVerb versionVerb({"version", "", 0, 0, "print the version", {}, false}, runVersion);
