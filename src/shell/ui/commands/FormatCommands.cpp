// Format and Insert menu commands and the formatting toolbar's buttons, on the
// active song window's editing rules (MarkerEditing) and songformat::.
#include "base/UserInteraction.h"
#include "editor/DocumentFormat.h"
#include "editor/MarkerRules.h"
#include "editor/ui/MarkerEditing.h"
#include "editor/ui/SongFormatting.h"
#include "editor/ui/SongTextEdit.h"
#include "editor/ui/frmInsertMarker.h"
#include "editor/ui/frmSong.h"
#include "shell/ui/ProjectPane.h"
#include "shell/ui/commands/Commands.h"
#include "shell/ui/mdiMain.h"

#include <QAction>

namespace commands {

// Carries out formatting and inserting on the active song window, and does nothing without one.
// Font, alignment, indent and character styles go through songformat on the window's rules(),
// while chords, layout markers and page breaks are inserted by rules() itself. The layout marker
// command also needs an open project, because its dialog is built from it.
std::function<void(bool)> coverOf(frmSong* w)
{
    // The returned function holds the bare window pointer, so it may be called only while that
    // window exists; true shows the cover, false hides it.
    return [w](bool on) { on ? w->ShowCover() : w->HideCover(); };
}

void formatFont(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        songformat::formatFont(w->rules(), c.ui, coverOf(w));
}

void formatLeft(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow()) {
        songformat::setAlignment(w->rules(), docformat::AlignLeft);
        // The main window is told the alignment just applied, so both calls must name the same
        // constant.
        c.main.showAlignment(docformat::AlignLeft);
    }
}

void formatRight(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow()) {
        songformat::setAlignment(w->rules(), docformat::AlignRight);
        c.main.showAlignment(docformat::AlignRight);
    }
}

void formatCenter(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow()) {
        songformat::setAlignment(w->rules(), docformat::AlignCentre);
        c.main.showAlignment(docformat::AlignCentre);
    }
}

void formatIndent(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        songformat::indent(w->rules());
}

void formatOutdent(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        songformat::outdent(w->rules());
}

void formatBold(CommandContext& c)
{
    // The wanted state comes from the button, not from the text: checked sets bold, unchecked
    // clears it. The button must therefore already have its new state when this runs.
    if (frmSong* w = c.main.activeSongWindow())
        songformat::setBold(w->rules(), c.main.button(QStringLiteral("Bold"))->isChecked());
}

void formatItalic(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        songformat::setItalic(w->rules(), c.main.button(QStringLiteral("Italic"))->isChecked());
}

void formatUnderline(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        songformat::setUnderline(w->rules(),
                                 c.main.button(QStringLiteral("Underline"))->isChecked());
}

void insertChord(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->rules().insertChord();
}

void insertEmptyChord(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->rules().insertEmptyChord();
}

void insertLayoutMarker(CommandContext& c)
{
    frmSong* w = c.main.activeSongWindow();
    if (!w || !c.project)
        return;
    // Inside a chord or another layout marker a new marker would split it.
    if (!markerrules::mayInsertMarkerAt(w->rules().plainText(),
                                        w->songEditor()->textCursor().selectionStart())) {
        // Refusing before the dialog opens spares the user choosing a marker that could not be
        // placed.
        c.ui.beep();
        return;
    }
    // The marker text is read from the dialog once it is accepted; any other result inserts
    // nothing.
    frmInsertMarker dialog(*c.project, &c.main);
    if (c.runDialog(dialog) == QDialog::Accepted)
        w->rules().insertLayoutMarker(dialog.markerText());
}

void insertPageBreak(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->rules().insertPageBreak();
}

} // namespace commands
