#pragma once
#include "model/FileStamp.h"

#include <QString>
#include <functional>

class SbProject;
class UserInteraction;

// The window's save of its project, so that no other program's change to the file
// is lost without the user deciding it: the file's lock is taken before the file is
// compared with the version this project read or last wrote, and held to the end of
// the save. When another program has saved the file since, the user chooses to
// reload it, save anyway or save under another name. Linked objects are pushed
// after the lock is released. The activation check asks once for each new version.
class ProjectSaver
{
public:
    struct Actions
    {
        // Reads the file again in place of the project, dropping the changes made
        // here; false (and the user told why) when it could not be read.
        std::function<bool()> reload;
        // Asks for another file name and sets it as the project's path; false when
        // the user cancelled.
        std::function<bool()> choosePath;
    };
    enum class Outcome { Saved, Failed, Cancelled, Reloaded };

    ProjectSaver(UserInteraction& ui, Actions actions);

    // Saves project to its path with links pushed. A failure is shown as
    // failureText, two line breaks and the reason. offerReload: whether Reload is
    // one of the choices when the file has changed (not while the project closes).
    Outcome save(SbProject& project, const QString& failureText, bool offerReload);

    // When the window becomes active: asks whether to reload when another program
    // has saved the file since this project read or wrote it, once for each such
    // version. True when the project was reloaded.
    bool checkOnActivation(SbProject* project);

    // Whether the file at the project's path is no longer the version the project
    // read or last wrote. A file that is gone is not a change (saving makes it again).
    static bool changedOnDisk(const SbProject& project);

private:
    UserInteraction& m_ui;
    Actions m_actions;
    FileStamp m_seenAtActivation;
    bool m_asking = false;
};
