#pragma once
#include <QHash>
#include <QString>
#include <cstdint>

#include "shell/NodeKeys.h"

// The few facts that decide which commands make sense right now.
struct MenuInputs
{
    bool projectOpen = false;
    bool songsExist = false;
    bool windowsOpen = false;
    bool paneVisible = false;
    NodeKind selected = NodeKind::None;
};

// When a command is enabled; each command row of the main window names one.
enum class EnabledWhen : uint8_t {
    Always,      // never changed by the rules
    ProjectOpen, // a project is open
    SongsExist,  // the open project has at least one song
    SongWindow,  // a project is open and a song window shows
    WindowOpen,  // a song window shows (the editing toolbar)
    SongTarget,  // a song window shows or a song node is selected in the pane
    LayoutNode,  // a layout node is selected in the pane
    SetListNode, // a set list node is selected in the pane
};

// Whether a command with that rule is enabled in that state. The one pure rule
// behind every menu item, context-menu item and toolbar button.
bool isEnabled(EnabledWhen rule, const MenuInputs& in);

// Which menus and toolbars show for a state, keyed by the object names of the
// top-level menus.
struct CommandStates
{
    QHash<QString, bool> menuVisible;
    bool toolbar1Visible = true;
    bool toolbar2Visible = false;
    bool formatBoxesEnabled = false; // colour box, font-name list, size list
};

// The main window's menu and toolbar visibility as one pure function, tested
// without widgets.
CommandStates computeCommandStates(const MenuInputs& in);
