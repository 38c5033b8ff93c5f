#pragma once
#include <QHash>
#include <QString>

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

// Enabled and visible states derived from MenuInputs, keyed by the object names of
// the menu items, top-level menus and Toolbar2 buttons. A name that is absent keeps
// whatever state it has (those commands are always available).
struct CommandStates
{
    QHash<QString, bool> itemEnabled;
    QHash<QString, bool> menuVisible;
    QHash<QString, bool> buttonEnabled;
    bool toolbar1Visible = true;
    bool toolbar2Visible = false;
    bool formatBoxesEnabled = false; // colour box, font-name list, size list

    bool enabled(const QString& item) const { return itemEnabled.value(item, true); }
    bool button(const QString& key) const { return buttonEnabled.value(key, true); }
};

// The main window's menu and toolbar rules as one pure function, so both the menus
// and the toolbars read the same answer and the rules are tested without widgets.
CommandStates computeCommandStates(const MenuInputs& in);
