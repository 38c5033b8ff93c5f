// Menu and toolbar commands whose windows are built with their own subsystems.
// One slot per command: each is filled in where its dialog or tool lands.
#include "ProjectPane.h"
#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "chords/ui/ChordLayout.h"
#include "editor/Rtf.h"
#include "editor/ui/frmSong.h"
#include "frmOptions.h"
#include "frmTip.h"
#include "mdiMain.h"
#include "model/ui/LinkCommands.h"
#include "output/ui/PdfExport.h"
#include "output/ui/PreviewCommand.h"
#include "output/ui/frmBookSetup.h"
#include "output/ui/frmContents.h"
#include "output/ui/frmPrintProgress.h"
#include "output/ui/frmTextFile.h"
#include "shell/ProjectTree.h"
#include "tools/ChordProFiles.h"
#include "tools/ui/frmAdjustFonts.h"
#include "tools/ui/frmImportSong.h"

#include <QComboBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>

namespace pt = projecttree;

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
