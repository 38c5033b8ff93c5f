// The tip of the day, the link repair handler Link() is given after opening, and
// which songs are shown in windows. The menu commands are in commands/.
#include "editor/ui/frmSong.h"
#include "frmTip.h"
#include "mdiMain.h"
#include "model/ui/LinkCommands.h"

#include <algorithm>

// Whether a song is shown in a song window, for the exports that take an open
// window's unsaved text.
std::function<bool(const SbSong&)> mdiMain::songWindowIsOpen() const
{
    std::vector<const SbSong*> open;
    for (frmSong* w : ChildWindows.windows())
        if (w->Song)
            open.push_back(w->Song.get());
    return [open](const SbSong& song) {
        return std::find(open.begin(), open.end(), &song) != open.end();
    };
}
// Help > Tip of the day, and at start when StartupShowTips is set.
void mdiMain::HelpTipOfTheDay()
{
    frmTip dialog(AppSettings, this);
    runDialog(dialog);
}

// A link Link() cannot resolve after opening a project: the link information dialog
// for it, before the tree exists. Cancel there stops resolving the remaining links.
SbProject::LinkRepair mdiMain::RepairLink(SbProject& project, SbProject::LinkKind kind,
                                          int position)
{
    return linkcommands::linkDialogHandler(this, m_ui, runDialog)(project, kind, position);
}
