#pragma once
#include "model/SbProject.h"

#include <QString>

// Loads the project file at path for a verb; on failure prints
// "cantorelle-cli: PATH: <reason>" to stderr and returns false.
bool cliLoadProject(const QString& path, SbProject& project);
// Saves project to path (no link push); reports a failure the same way.
bool cliSaveProject(SbProject& project, const QString& path);
