#include "MenuState.h"

bool isEnabled(EnabledWhen rule, const MenuInputs& in)
{
    switch (rule) {
    case EnabledWhen::Always:
        return true;
    case EnabledWhen::ProjectOpen:
        return in.projectOpen;
    // Commands that read songs need at least one.
    case EnabledWhen::SongsExist:
        return in.projectOpen && in.songsExist;
    // Commands that act on the active song window.
    case EnabledWhen::SongWindow:
        return in.projectOpen && in.windowsOpen;
    case EnabledWhen::WindowOpen:
        return in.windowsOpen;
    // Song commands act on the active song window or on the selected song node.
    case EnabledWhen::SongTarget:
        return in.paneVisible && (in.windowsOpen || in.selected == NodeKind::Song);
    // Layout commands act on the selected layout node only.
    case EnabledWhen::LayoutNode:
        return in.paneVisible && in.selected == NodeKind::Layout;
    case EnabledWhen::SetListNode:
        return in.paneVisible && in.selected == NodeKind::SetList;
    }
    return true;
}

CommandStates computeCommandStates(const MenuInputs& in)
{
    CommandStates s;
    for (const char* m :
         {"mnuEdit", "mnuLayoutS", "mnuSongs", "mnuWindow", "mnuInsert", "mnuFormat"})
        s.menuVisible.insert(QLatin1String(m), in.projectOpen);
    s.toolbar1Visible = !in.projectOpen;
    s.toolbar2Visible = in.projectOpen;
    s.formatBoxesEnabled = in.windowsOpen;
    return s;
}
