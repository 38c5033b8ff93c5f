/*
 * Applies formatting commands to the editor's current selection. Character formats travel as a
 * FontPatch through mergeFont, while alignment and indent are set on the document over the
 * selected range. Where a command stores an undo step, it does so before touching the text, so
 * that the snapshot holds the old format.
 */
#include "SongFormatting.h"

#include "MarkerEditing.h"
#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "editor/DocumentFormat.h"

#include <QTextCursor>
#include <QTextEdit>

namespace songformat {

namespace {

// Document positions with start <= end, whichever way the selection was dragged: from 9 back to 4
// gives {4, 9}. Equal values mean a bare caret.
struct Range
{
    int start;
    int end;
};

Range selection(const MarkerEditing& m)
{
    const QTextCursor c = m.editor()->textCursor();
    return {c.selectionStart(), c.selectionEnd()};
}

// A font change goes through the editor, so that an empty selection sets the format
// typing takes and a selection its characters.
void mergeFont(MarkerEditing& m, const FontPatch& patch)
{
    m.editor()->mergeCurrentCharFormat(docformat::charFormatOf(patch));
}

} // namespace

void setFontName(MarkerEditing& m, const QString& name)
{
    const Range r = selection(m);
    const auto current = docformat::fontName(*m.editor()->document(), r.start, r.end);
    // Only a real selection may skip the merge; at a caret it still runs, to set the format for
    // typing. A mixed selection has no current value and is merged too.
    if (current && *current == name && r.start != r.end)
        return;
    mergeFont(m, FontPatch::of(&FontPatch::name, name));
}

void setFontSize(MarkerEditing& m, double points)
{
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(points > 0))
        return;
    const Range r = selection(m);
    const auto current = docformat::fontSize(*m.editor()->document(), r.start, r.end);
    if (current && *current == points && r.start != r.end)
        return;
    mergeFont(m, FontPatch::of(&FontPatch::size, points));
}

void setBold(MarkerEditing& m, bool on)
{
    m.storeChange(UndoKind::Always);
    mergeFont(m, FontPatch::of(&FontPatch::bold, on));
}

void setItalic(MarkerEditing& m, bool on)
{
    m.storeChange(UndoKind::Always);
    mergeFont(m, FontPatch::of(&FontPatch::italic, on));
}

void setUnderline(MarkerEditing& m, bool on)
{
    m.storeChange(UndoKind::Always);
    mergeFont(m, FontPatch::of(&FontPatch::underline, on));
}

void setAlignment(MarkerEditing& m, int alignment)
{
    m.storeChange(UndoKind::Always);
    const Range r = selection(m);
    docformat::setAlignment(m.editor()->document(), r.start, r.end, alignment);
}

namespace {
void moveIndent(MarkerEditing& m, int step, int mixedValue)
{
    m.storeChange(UndoKind::Always);
    const Range r = selection(m);
    QTextDocument* doc = m.editor()->document();
    const auto current = docformat::leftIndent(*doc, r.start, r.end);
    // With a step of 720, a uniform 720 becomes 1440; a mixed selection takes mixedValue whatever
    // its indents are.
    const int twips = current ? *current + step : mixedValue;
    // Refused rather than clamped: outdenting from 360 gives -360, and the indent stays at 360.
    if (twips < 0)
        return;
    docformat::setLeftIndent(doc, r.start, r.end, twips);
}
} // namespace

void indent(MarkerEditing& m)
{
    moveIndent(m, IndentStep, IndentStep);
}

void outdent(MarkerEditing& m)
{
    moveIndent(m, -IndentStep, 0);
}

bool formatFont(MarkerEditing& m, UserInteraction& ui, const std::function<void(bool)>& cover)
{
    m.storeChange(UndoKind::Always);
    const Range r = selection(m);
    const QTextDocument& doc = *m.editor()->document();
    const FontPatch preset = docformat::selectionFont(doc, r.start, r.end);
    const std::optional<FontPatch> chosen = ui.chooseFont(preset);
    if (!chosen)
        return false;
    if (cover)
        cover(true);
    {
        // Keeps the selection rules quiet during the merge and the recolouring. The block must
        // close before selectionChanged() below, as the rules do nothing while a guard is held.
        MarkerEditing::Guard guard(m);
        mergeFont(m, *chosen);
        // A colour from the dialog must not take the markers' colours away.
        if (r.start != r.end)
            markup::colorMarkers(m.editor()->document(), r.start, r.end);
    }
    if (cover)
        cover(false);
    m.selectionChanged();
    return true;
}

} // namespace songformat
