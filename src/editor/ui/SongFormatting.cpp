#include "SongFormatting.h"

#include "MarkerEditing.h"
#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "editor/DocumentFormat.h"
#include "model/BgrColor.h"

#include <QTextCursor>
#include <QTextEdit>

namespace songformat {

namespace {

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

// Char formats go through the editor, so that an empty selection sets the format
// typing takes and a selection its characters.
void mergeChars(MarkerEditing& m, const QTextCharFormat& f)
{
    m.editor()->mergeCurrentCharFormat(f);
}

} // namespace

void setFontName(MarkerEditing& m, const QString& name)
{
    const Range r = selection(m);
    const auto current = docformat::fontName(*m.editor()->document(), r.start, r.end);
    if (current && *current == name && r.start != r.end)
        return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList(name));
    mergeChars(m, f);
}

void setFontSize(MarkerEditing& m, double points)
{
    if (!(points > 0))
        return;
    const Range r = selection(m);
    const auto current = docformat::fontSize(*m.editor()->document(), r.start, r.end);
    if (current && *current == points && r.start != r.end)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeChars(m, f);
}

void setBold(MarkerEditing& m, bool on)
{
    m.storeChange(UndoKind::Always);
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeChars(m, f);
}

void setItalic(MarkerEditing& m, bool on)
{
    m.storeChange(UndoKind::Always);
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeChars(m, f);
}

void setUnderline(MarkerEditing& m, bool on)
{
    m.storeChange(UndoKind::Always);
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeChars(m, f);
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
    const int twips = current ? *current + step : mixedValue;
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
    FontChoice preset;
    preset.bold = docformat::bold(doc, r.start, r.end);
    preset.italic = docformat::italic(doc, r.start, r.end);
    preset.underline = docformat::underline(doc, r.start, r.end);
    preset.size = docformat::fontSize(doc, r.start, r.end);
    preset.name = docformat::fontName(doc, r.start, r.end);
    preset.color = docformat::color(doc, r.start, r.end);
    const std::optional<FontChoice> chosen = ui.chooseFont(preset);
    if (!chosen)
        return false;
    if (cover)
        cover(true);
    {
        MarkerEditing::Guard guard(m);
        QTextCharFormat f;
        if (chosen->bold)
            f.setFontWeight(*chosen->bold ? QFont::Bold : QFont::Normal);
        if (chosen->italic)
            f.setFontItalic(*chosen->italic);
        if (chosen->underline)
            f.setFontUnderline(*chosen->underline);
        if (chosen->strikeOut)
            f.setFontStrikeOut(*chosen->strikeOut);
        if (chosen->size && *chosen->size > 0)
            f.setFontPointSize(*chosen->size);
        if (chosen->name && !chosen->name->isEmpty())
            f.setFontFamilies(QStringList(*chosen->name));
        if (chosen->color)
            f.setForeground(colorFromBgr(*chosen->color));
        mergeChars(m, f);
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
