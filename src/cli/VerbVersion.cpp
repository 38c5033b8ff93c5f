#include "CliVerb.h"

static int runVersion(const QStringList&)
{
    cliOut(QStringLiteral("cantorelle-cli " CANTORELLE_VERSION "\n"));
    return 0;
}

static const CliVerb versionVerb("version", "version                 print the version",
                                 runVersion);
