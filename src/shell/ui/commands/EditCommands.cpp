// Edit menu commands on the active song window.
#include "base/UserInteraction.h"
#include "editor/ui/MarkerEditing.h"
#include "editor/ui/frmSong.h"
#include "shell/ui/ProjectPane.h"
#include "shell/ui/commands/Commands.h"
#include "shell/ui/mdiMain.h"

namespace commands {

// Each Edit command goes to the active song window and does nothing when there is none. Undo and
// redo run through the window's rules() object, while the clipboard and selection commands call
// the window itself; nothing here sets the project's Changed flag.
void editUndo(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->rules().undo();
}

void editRedo(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->rules().redo();
}

void editCut(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->Cut();
}

void editCopy(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->Copy();
}

void editPaste(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->Paste();
}

void editSelectAll(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->SelectAll();
}

} // namespace commands
