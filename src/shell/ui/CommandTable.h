#pragma once
#include "base/ui/DialogRunner.h"
#include "shell/MenuState.h"

#include <QKeySequence>
#include <vector>

class mdiMain;
class ProjectPane;
class SbProject;
class UserInteraction;
struct CommandRow;

// What a command works on, made afresh for each run.
struct CommandContext
{
    mdiMain& main;          // the owner window (song windows, recent files, settings)
    SbProject* project;     // the open project, or null
    UserInteraction& ui;    // every message and file dialog
    DialogRunner runDialog; // every modal window
    ProjectPane& pane;      // the tree and the chord grid
    const CommandRow& row;  // the command being run
};

using CommandHandler = void (*)(CommandContext&);

// One command of the main window: a separator when name is null. Captions and
// tips are English, marked QT_TRANSLATE_NOOP("CommandTable", ...) for lupdate and
// shown through trc("CommandTable", ...). Menus, the
// context menu and both toolbars are built from these rows; a triggered row runs
// its handler through mdiMain::runCommand, which turns any failure into a message.
struct CommandRow
{
    const char* name;    // object name of the action
    const char* caption; // menu caption, or the toolbar button's tip
    QKeySequence shortcut;
    EnabledWhen enabled;
    CommandHandler handler;
    int help = 0;                    // help context the command shows (Help > Contents)
    const char* iconTheme = nullptr; // toolbar image from the desktop theme...
    const char* iconFile = nullptr;  // ...else data/icons/<file>.svg
    bool checkable = false;
    const char* tip = nullptr; // tool tip, when not the caption
};

struct CommandMenu
{
    const char* name;
    const char* caption;
    std::vector<CommandRow> rows;
};

namespace commandtable {

// Stands for the recent-file items in the File menu.
extern const char* const kRecentItems;
// Stands for the colour box and the font lists in the editing toolbar.
extern const char* const kFormatBoxes;

// The menu bar, top to bottom.
const std::vector<CommandMenu>& menus();
// The song window's context menu.
const std::vector<CommandRow>& popup();
// The start toolbar (no project) and the editing toolbar (a project open).
const std::vector<CommandRow>& startToolbar();
const std::vector<CommandRow>& editingToolbar();
// The row of that object name in any of the tables, or null.
const CommandRow* find(const QString& name);

} // namespace commandtable
