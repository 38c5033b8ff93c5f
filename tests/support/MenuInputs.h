#pragma once
// The facts the menu rules read, as one line in tests.
#include "shell/MenuState.h"

namespace testsupport {

// A main window's state: the pane shows while a project is open.
inline MenuInputs menuInputs(bool project, bool songs, bool windows, NodeKind selected)
{
    MenuInputs in;
    in.projectOpen = project;
    in.paneVisible = project;
    in.songsExist = songs;
    in.windowsOpen = windows;
    in.selected = selected;
    return in;
}

} // namespace testsupport
