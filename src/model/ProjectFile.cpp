// Placeholder: the project file reader and writer replace this file.
#include "SbProject.h"

void SbProject::CreateEmpty() { CreateEmpty(QString()); }
void SbProject::CreateEmpty(const QString&) { AddLayout(QStringLiteral("Layout1")); }
bool SbProject::Save(bool, bool, UserInteraction*)
{
    FileError = QStringLiteral("Not implemented.");
    return false;
}
bool SbProject::Load()
{
    FileError = QStringLiteral("Not implemented.");
    return false;
}
bool SbProject::Link(const UnresolvedLinkHandler&) { return true; }
