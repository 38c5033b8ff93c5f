#pragma once
#include "Imposition.h"
#include "chords/ChordDisplay.h"
#include "model/SbSong.h"
#include "model/SetList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DrawingSurface;
class SbProject;

// What the print dialog hands to the progress window: the four kinds of output and
// the songs chosen, in the list's (alphabetical) order.
struct PrintChoices
{
    bool songSheets = true;
    bool overheads = false;
    bool index = false;
    bool contents = false;
    std::vector<SongPtr> songs; // empty unless song sheets or overheads are chosen
    ChordDisplay display;       // how the song sheets show their chords
    // When not empty, one per song in place of display (a set list's entries).
    std::vector<ChordDisplay> songDisplays;
    // When not empty, the whole job is one print document of this name, so that
    // the printer's copies collate; else each item is a document of its own.
    QString documentName;
    // Each document's pages one to a sheet side, 2-up or as a booklet.
    imposition::Layout layout = imposition::Layout::OnePerSheet;
};

// A set list's job: its songs in its order as song sheets and/or overheads, each
// with its entry's transposition and capo over display, as one document named
// after the set list.
PrintChoices setListPrintChoices(const SetList& list, bool songSheets, bool overheads,
                                 const ChordDisplay& display);

// The print dialog's fields as the user left them.
struct PrintDialogValues
{
    QString copies = QStringLiteral("1");
    bool copiesShown = true; // false when the printer takes no copies count
    bool songSheets = true;
    bool overheads = false;
    bool contents = false;
    bool index = false;
    QStringList selectedTitles; // in the list's order
    // Each song its own print document, as before the whole job was one; the
    // printer's copies count then applies to each song separately.
    bool separateDocuments = false;
    imposition::Layout layout = imposition::Layout::OnePerSheet; // pages per sheet side
};

// What the print dialog starts with when it is opened from a song's preview: that
// song alone, as song sheets or, when the preview shows the overhead, as overheads.
struct PrintPreset
{
    QString songTitle;
    bool overheads = false;
};
// The dialog's values with the preset over them: the song is the only one
// selected (when the list holds it) and song sheets or overheads the only choice of
// the two.
PrintDialogValues presetPrintValues(PrintDialogValues values, const PrintPreset& preset);

enum class PrintField { None, Copies, Choices, Songs };
struct PrintCheck
{
    PrintField field = PrintField::None;
    QString message;
    bool ok() const { return field == PrintField::None; }
};

// The copies count as the printer takes it: a whole number from 1 to 32767.
std::optional<int> parseCopies(const QString& text);

// The dialog's checks in the order the user meets them; the first failure wins.
PrintCheck checkPrintDialog(const PrintDialogValues& values);

// The song titles as the print dialog and the preview list them: alphabetical,
// ignoring case first, then by character code so that the order is total.
QStringList sortedSongTitles(const SbProject& project);

// The choices recorded by Ok: the selected titles looked up in the project, in the
// order given; no songs when neither song sheets nor overheads are chosen. Unless
// separate documents are asked for, the job is one document named after the book,
// so that copies collate.
PrintChoices printChoices(const SbProject& project, const PrintDialogValues& values);

// One print document of a job.
struct PrintItem
{
    enum Kind { SongSheet, Overhead, Index, Contents };
    Kind kind = SongSheet;
    SongPtr song; // for song sheets and overheads
    ChordDisplay display;
};

// The documents of a job in their fixed order: every song sheet, then every
// overhead, then the index, then the table of contents.
std::vector<PrintItem> printItems(const PrintChoices& choices);

// The name of an item's print job, told apart from the book's other jobs: the
// song's title (with " (overhead)" for an overhead), or the book's title with
// " - Index" or " - Table of Contents".
QString printJobName(const SbProject& project, const PrintItem& item);

// The progress window's general label for an item.
QString printStageText(PrintItem::Kind kind);

// Where a job stands, reported before each document is drawn. ordinal counts the
// songs of the current stage from 1 (0 for the index and contents).
struct PrintProgress
{
    PrintItem::Kind kind = PrintItem::SongSheet;
    QString title;
    int ordinal = 0;
    int stageCount = 0;
};

// Runs a print job: each item is drawn onto a surface of its own, which ends its
// document, so that every song is one print job; with a documentName, the factory
// is asked once, for a surface that takes every item (ending an item's document
// only starts a new page on it) and ends the job when it goes. progress is asked
// before each item and stops the job there by returning false. A failure inside an
// item is handed to failed, with its message for the user, as it happens, and the
// job goes on with the next one. Returns false when the job was stopped.
using SurfaceFactory = std::function<std::unique_ptr<DrawingSurface>(const QString& jobName)>;
bool runPrintJob(const SbProject& project, const std::vector<PrintItem>& items,
                 const SurfaceFactory& newDocument,
                 const std::function<bool(const PrintProgress&)>& progress,
                 const std::function<void(const QString& message)>& failed,
                 const QString& documentName = QString());

// The surface a print document is drawn on. One page a sheet side: the printer's
// document on the book's paper, from newSheet. Imposed: a surface that puts the
// pages two to a side of a printer document on imposition::sheetFor's sheet; with
// wholeJob it takes several songs and imposes them all when it goes.
using SheetFactory = std::function<std::unique_ptr<DrawingSurface>(const paper::Paper& sheet)>;
std::unique_ptr<DrawingSurface> printDocument(imposition::Layout layout, const paper::Paper& page,
                                              bool wholeJob, const SheetFactory& newSheet);

// Said when the user stops a job between songs.
QString printCancelledMessage();
