// File menu commands: book setup, printing, PDF export, closing a song. New,
// Open, Save, Save as and Close project are the main window's own (mdiMainProject.cpp).
#include "base/UserInteraction.h"
#include "editor/ui/frmSong.h"
#include "output/ui/PdfExport.h"
#include "output/ui/frmBookSetup.h"
#include "output/ui/frmPrintProgress.h"
#include "shell/ui/ProjectPane.h"
#include "shell/ui/commands/Commands.h"
#include "shell/ui/mdiMain.h"

namespace commands {

void fileNew(CommandContext& c)
{
    c.main.NewProject();
}

void fileOpen(CommandContext& c)
{
    c.main.OpenProject(QString());
}

void fileSave(CommandContext& c)
{
    c.main.SaveProject();
}

void fileSaveAs(CommandContext& c)
{
    c.main.SaveProjectAs();
}

void fileCloseProject(CommandContext& c)
{
    c.main.CloseProjectCommand();
}

void fileExit(CommandContext& c)
{
    c.main.close();
}

// File > Book setup (book setup dialog).
void fileBookSetup(CommandContext& c)
{
    if (c.project) {
        bookSetupCommand(&c.main, *c.project, c.ui, c.runDialog);
        c.main.UpdateCommands();
    }
}

// File > Print (print dialog). Song windows' edits are printed as they stand: the
// job reads each song's working copy.
void filePrint(CommandContext& c)
{
    if (c.project)
        runPrintCommand(&c.main, *c.project, c.ui, c.runDialog);
}

// File > Export to PDF (PDF export).
void fileExportPdf(CommandContext& c)
{
    if (c.project)
        exportBookPdfCommand(&c.main, *c.project, c.ui);
}

void fileCloseSong(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->close();
}

} // namespace commands
