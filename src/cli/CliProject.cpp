#include "CliProject.h"

#include "CliVerb.h"

bool cliLoadProject(const QString& path, SbProject& project)
{
    project.Path = path;
    if (project.Load())
        return true;
    cliErr(QStringLiteral("cantorelle-cli: %1: %2\n").arg(path, project.FileError));
    return false;
}

bool cliSaveProject(SbProject& project, const QString& path)
{
    project.Path = path;
    if (project.Save(false, false))
        return true;
    cliErr(QStringLiteral("cantorelle-cli: %1: %2\n").arg(path, project.FileError));
    return false;
}
