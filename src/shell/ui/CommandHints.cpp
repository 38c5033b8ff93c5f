// The status bar's hints, one sentence per command, by the row's object name. They
// live beside the command table rather than in it, as a second column of text that
// only the status bar reads.
#include "CommandHints.h"

#include "CommandTable.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// One table entry: a command's object name and its English sentence. Both pointers refer to string
// literals, which live as long as the program, so nothing here is owned or freed. Several names
// may carry the same sentence, as mnuEditCut, mnuPopupCut and Cut do; equal text in one context is
// a single message to Qt's translation tools, so keep such copies identical when rewording, or
// translators get two messages for one command.
struct Hint
{
    // Must equal the name of the command's row in the command table, letter for letter and in the
    // same case: "left" is the toolbar button, and "Left" would match nothing. Renaming a row
    // without changing its entry here raises no error; the status bar then just shows the row's
    // tip or caption.
    const char* name;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks the literal for extraction and
    // leaves it as it is, so the translation has to be looked up when the hint is shown.
    const char* text;
};

// clang-format off
const Hint kHints[] = {
    {"mnuFileNew", QT_TRANSLATE_NOOP("CommandHints", "Create a new songbook.")},
    {"mnuFileOpen", QT_TRANSLATE_NOOP("CommandHints", "Open a songbook file.")},
    {"mnuFileSave", QT_TRANSLATE_NOOP("CommandHints", "Save the songbook.")},
    {"mnuFileSaveAs", QT_TRANSLATE_NOOP("CommandHints", "Save the songbook under a new name.")},
    {"mnuFileBookSetup", QT_TRANSLATE_NOOP("CommandHints", "Set the songbook's margins, fonts, footer and contents.")},
    {"mnuFilePrint", QT_TRANSLATE_NOOP("CommandHints", "Print song sheets, overheads, the contents and the index.")},
    {"mnuFileExportPdf", QT_TRANSLATE_NOOP("CommandHints", "Save the songbook's pages as a PDF file.")},
    {"mnuFileCloseSong", QT_TRANSLATE_NOOP("CommandHints", "Close the song window.")},
    {"mnuFileCloseProject", QT_TRANSLATE_NOOP("CommandHints", "Close the songbook.")},
    {"mnuFileExit", QT_TRANSLATE_NOOP("CommandHints", "Close the songbook and quit Cantorelle.")},
    {"mnuEditUndo", QT_TRANSLATE_NOOP("CommandHints", "Undo the last change to the song.")},
    {"mnuEditRedo", QT_TRANSLATE_NOOP("CommandHints", "Redo the change last undone.")},
    {"mnuEditCut", QT_TRANSLATE_NOOP("CommandHints", "Move the selection to the clipboard.")},
    {"mnuEditCopy", QT_TRANSLATE_NOOP("CommandHints", "Copy the selection to the clipboard.")},
    {"mnuEditPaste", QT_TRANSLATE_NOOP("CommandHints", "Insert the clipboard's text at the caret.")},
    {"mnuEditSelectAll", QT_TRANSLATE_NOOP("CommandHints", "Select the whole song.")},
    {"mnuSongAddNew", QT_TRANSLATE_NOOP("CommandHints", "Add a new song to the songbook.")},
    {"mnuSongsLoad", QT_TRANSLATE_NOOP("CommandHints", "Copy or link songs from another songbook.")},
    {"mnuSongsImportChordPro", QT_TRANSLATE_NOOP("CommandHints", "Add the songs of ChordPro files to the songbook.")},
    {"mnuSongsLink", QT_TRANSLATE_NOOP("CommandHints", "Show or change the song's link to another songbook.")},
    {"mnuSongsCapo", QT_TRANSLATE_NOOP("CommandHints", "Set the fret of the song's capo.")},
    {"mnuSongRename", QT_TRANSLATE_NOOP("CommandHints", "Rename the song.")},
    {"mnuSongDelete", QT_TRANSLATE_NOOP("CommandHints", "Delete the song from the songbook.")},
    {"mnuSongPreview", QT_TRANSLATE_NOOP("CommandHints", "Show the song's pages as they will print.")},
    {"mnuSongBookView", QT_TRANSLATE_NOOP("CommandHints", "Show every page of the book as it will print.")},
    {"mnuSongsSetLists", QT_TRANSLATE_NOOP("CommandHints", "Make and change the book's set lists.")},
    {"mnuSetListEdit", QT_TRANSLATE_NOOP("CommandHints", "Make and change the book's set lists.")},
    {"mnuSetListPreview", QT_TRANSLATE_NOOP("CommandHints", "Show the set list's pages as they will print.")},
    {"mnuSetListPrint", QT_TRANSLATE_NOOP("CommandHints", "Print the set list as one document.")},
    {"mnuSetListExportPdf", QT_TRANSLATE_NOOP("CommandHints", "Save the set list as one PDF file.")},
    {"mnuSetListRename", QT_TRANSLATE_NOOP("CommandHints", "Rename the selected set list.")},
    {"mnuSetListDelete", QT_TRANSLATE_NOOP("CommandHints", "Delete the selected set list.")},
    {"mnuLayoutAddNew", QT_TRANSLATE_NOOP("CommandHints", "Add a new chord layout to the songbook.")},
    {"mnuLayoutLoad", QT_TRANSLATE_NOOP("CommandHints", "Copy or link chord layouts from another songbook.")},
    {"mnuLayoutLink", QT_TRANSLATE_NOOP("CommandHints", "Show or change the layout's link to another songbook.")},
    {"mnuLayoutRename", QT_TRANSLATE_NOOP("CommandHints", "Rename the chord layout.")},
    {"mnuLayoutDelete", QT_TRANSLATE_NOOP("CommandHints", "Delete the chord layout from the songbook.")},
    {"mnuLayoutDeselect", QT_TRANSLATE_NOOP("CommandHints", "Clear the chord grid's selection.")},
    {"mnuFormatFont", QT_TRANSLATE_NOOP("CommandHints", "Choose the font of the selection.")},
    {"mnuFormatLeft", QT_TRANSLATE_NOOP("CommandHints", "Align the paragraph to the left.")},
    {"mnuFormatRight", QT_TRANSLATE_NOOP("CommandHints", "Align the paragraph to the right.")},
    {"mnuFormatCenter", QT_TRANSLATE_NOOP("CommandHints", "Center the paragraph.")},
    {"mnuFormatIndent", QT_TRANSLATE_NOOP("CommandHints", "Indent the paragraph further.")},
    {"mnuFormatOutdent", QT_TRANSLATE_NOOP("CommandHints", "Indent the paragraph less.")},
    {"mnuInsertChord", QT_TRANSLATE_NOOP("CommandHints", "Insert the chord selected in the grid at the caret.")},
    {"mnuInsertEmptyChord", QT_TRANSLATE_NOOP("CommandHints", "Insert an empty chord at the caret.")},
    {"mnuInsertLayoutMarker", QT_TRANSLATE_NOOP("CommandHints", "Insert a marker that changes the chord layout and key.")},
    {"mnuInsertPageBreak", QT_TRANSLATE_NOOP("CommandHints", "Start a new page at the caret.")},
    {"mnuToolsTranspose", QT_TRANSLATE_NOOP("CommandHints", "Move the chords of the selection up or down.")},
    {"mnuToolsReformatFonts", QT_TRANSLATE_NOOP("CommandHints", "Change fonts across all songs at once.")},
    {"mnuToolsContents", QT_TRANSLATE_NOOP("CommandHints", "Set the order of the songs in the songbook.")},
    {"mnuToolsImport", QT_TRANSLATE_NOOP("CommandHints", "Make a song of chord lines over lyric lines from a word processor.")},
    {"mnuToolsLyrics", QT_TRANSLATE_NOOP("CommandHints", "Save the songs' lyrics as a text document.")},
    {"mnuToolsTextDocument", QT_TRANSLATE_NOOP("CommandHints", "Save the songs with their chords as a text document.")},
    {"mnuToolsExportChordPro", QT_TRANSLATE_NOOP("CommandHints", "Save the songs as ChordPro files.")},
    {"mnuToolsBreakLinks", QT_TRANSLATE_NOOP("CommandHints", "Make linked songs and layouts the songbook's own.")},
    {"mnuToolsOptions", QT_TRANSLATE_NOOP("CommandHints", "Set autosave and start-up options.")},
    {"mnuWindowHorizontal", QT_TRANSLATE_NOOP("CommandHints", "Arrange the windows one above another.")},
    {"mnuWindowVertical", QT_TRANSLATE_NOOP("CommandHints", "Arrange the windows side by side.")},
    {"mnuWindowCascade", QT_TRANSLATE_NOOP("CommandHints", "Arrange the windows overlapping.")},
    {"mnuWindowArrange", QT_TRANSLATE_NOOP("CommandHints", "Line up the minimized windows.")},
    {"mnuHelpContents", QT_TRANSLATE_NOOP("CommandHints", "Show the help.")},
    {"mnuHelpTips", QT_TRANSLATE_NOOP("CommandHints", "Show a tip on using Cantorelle.")},
    {"mnuHelpAbout", QT_TRANSLATE_NOOP("CommandHints", "Show Cantorelle's version and its maker.")},
    {"mnuPopupCut", QT_TRANSLATE_NOOP("CommandHints", "Move the selection to the clipboard.")},
    {"mnuPopupCopy", QT_TRANSLATE_NOOP("CommandHints", "Copy the selection to the clipboard.")},
    {"mnuPopupPaste", QT_TRANSLATE_NOOP("CommandHints", "Insert the clipboard's text at the caret.")},
    {"mnuPopupLayoutMarker", QT_TRANSLATE_NOOP("CommandHints", "Insert a marker that changes the chord layout and key.")},
    {"mnuPopupPageBreak", QT_TRANSLATE_NOOP("CommandHints", "Start a new page at the caret.")},
    {"mnuPopupTranspose", QT_TRANSLATE_NOOP("CommandHints", "Move the chords of the selection up or down.")},
    {"New", QT_TRANSLATE_NOOP("CommandHints", "Create a new songbook.")},
    {"Open", QT_TRANSLATE_NOOP("CommandHints", "Open a songbook file.")},
    {"newsong", QT_TRANSLATE_NOOP("CommandHints", "Add a new song to the songbook.")},
    {"newlayout", QT_TRANSLATE_NOOP("CommandHints", "Add a new chord layout to the songbook.")},
    {"Save", QT_TRANSLATE_NOOP("CommandHints", "Save the songbook.")},
    {"Preview", QT_TRANSLATE_NOOP("CommandHints", "Show the song's pages as they will print.")},
    {"Print", QT_TRANSLATE_NOOP("CommandHints", "Print song sheets, overheads, the contents and the index.")},
    {"Cut", QT_TRANSLATE_NOOP("CommandHints", "Move the selection to the clipboard.")},
    {"Copy", QT_TRANSLATE_NOOP("CommandHints", "Copy the selection to the clipboard.")},
    {"Paste", QT_TRANSLATE_NOOP("CommandHints", "Insert the clipboard's text at the caret.")},
    {"Undo", QT_TRANSLATE_NOOP("CommandHints", "Undo the last change to the song.")},
    {"Redo", QT_TRANSLATE_NOOP("CommandHints", "Redo the change last undone.")},
    {"Bold", QT_TRANSLATE_NOOP("CommandHints", "Make the selection bold.")},
    {"Italic", QT_TRANSLATE_NOOP("CommandHints", "Make the selection italic.")},
    {"Underline", QT_TRANSLATE_NOOP("CommandHints", "Underline the selection.")},
    {"left", QT_TRANSLATE_NOOP("CommandHints", "Align the paragraph to the left.")},
    {"center", QT_TRANSLATE_NOOP("CommandHints", "Center the paragraph.")},
    {"right", QT_TRANSLATE_NOOP("CommandHints", "Align the paragraph to the right.")},
    {"indent", QT_TRANSLATE_NOOP("CommandHints", "Indent the paragraph further.")},
    {"outdent", QT_TRANSLATE_NOOP("CommandHints", "Indent the paragraph less.")},
    {"Help", QT_TRANSLATE_NOOP("CommandHints", "Show the help.")},
};
// clang-format on

} // namespace

// Tries the table of sentences first and builds a text from the row itself only when the name is
// not there. For mnuFileSave it returns the translation of "Save the songbook."; a row of an
// unlisted name with the caption "Save &as..." and no tip would give "Save as". The result is
// translated anew on each call, so a change of language shows with the next hint. A row with
// neither tip nor caption gives an empty string, since translate() returns one for a null source
// text.
QString commandHint(const CommandRow& row)
{
    // Built from kHints on the first call and kept, so later calls cost one hash lookup instead of
    // a walk through the array. The keys are QLatin1String views that do not copy their
    // characters; that works because they point at literals, and it would break with names held in
    // temporary strings.
    static const QHash<QLatin1String, const char*> hints = [] {
        QHash<QLatin1String, const char*> h;
        // The loop takes its length from the array, so a new entry needs no count changed
        // elsewhere. insert() replaces an existing value, so if a name were listed twice, the
        // later sentence would win without notice.
        for (const Hint& hint : kHints)
            h.insert(QLatin1String(hint.name), hint.text);
        return h;
    }();
    // value() returns a null pointer for a name that is not in the hash, and that sends the row on
    // to the fallback. The context string must be the same "CommandHints" that the entries were
    // marked with, because Qt finds a translation by context and source text together; with
    // another context the English sentence would come back.
    if (const char* text = hints.value(QLatin1String(row.name)))
        return QCoreApplication::translate("CommandHints", text);
    // The tip is preferred because it can say more than the caption: the New button has the
    // caption "New" and the tip "New project". The lookup uses the context "CommandTable", apart
    // from that of the sentences. It has to come before the two removals below, since the source
    // text includes the ampersand and the dots, and a stripped text would no longer match its
    // translation.
    QString caption = QCoreApplication::translate("CommandTable", row.tip ? row.tip : row.caption);
    // Removes every ampersand, not just the first, so "E&xit" becomes "Exit"; a doubled one, which
    // Qt menus show as a literal ampersand, would vanish as well.
    caption.remove(QLatin1Char('&'));
    // Matches three full stops in a row, as the captions are written here: "&Options..." has
    // become "Options" after this step. A translation ending in the single ellipsis character
    // keeps it.
    caption.remove(QStringLiteral("..."));
    return caption;
}
