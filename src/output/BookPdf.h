#pragma once
#include "BookDocument.h"
#include "Imposition.h"
#include "base/Result.h"
#include "chords/ChordDisplay.h"
#include "model/SbSong.h"
#include "model/SetList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class SbProject;

// What goes into a book PDF. The songs appear in book order whatever order they
// are chosen in.
struct BookPdfOptions
{
    std::optional<QStringList> songTitles; // unset: every song of the book
    // The songs in the order given, each with its own transpose and capo (a set
    // list, whose contents list every entry in its order, numbered by its place);
    // when set, songTitles is not used.
    std::optional<std::vector<BookEntry>> entries;
    bool songSheets = true;
    bool overheads = false; // the same songs again without chords, after the song sheets
    bool contents = true;
    bool index = true;
    ChordDisplay display; // how the song sheets show their chords
    // Asked before each part (contents, each song, index) with the parts done, the
    // parts in all and the song about to be drawn (empty for the lists); returning
    // false stops the export and leaves no file behind.
    std::function<bool(int done, int total, const QString& song)> progress;
    // Threads that lay out songs ahead of the drawing; -1 takes the machine's cores,
    // 0 lays out each song on the drawing thread. The PDF is the same either way.
    int layoutThreads = -1;
    // The pages one to a sheet side, or imposed two to a side (2-up or booklet) on
    // the sheet imposition::sheetFor chooses; the outline and links then lead to the
    // sheet holding the page.
    imposition::Layout layout = imposition::Layout::OnePerSheet;
    // Told, as it happens, of a part that could not be laid out (the song error
    // message) or drawn: the message for the user. The export goes on.
    std::function<void(const QString& message)> warning;
};

// A book PDF written, or stopped by progress.
struct BookPdfResult
{
    bool cancelled = false; // progress stopped it; nothing was written
    int pages = 0;
    // The PDF's pages: the book's pages, or imposed, the sheet sides.
    int sheetSides = 0;
    QStringList songsWithErrors; // songs that could not be laid out in full
    // Where each song part begins (page index from 0), in document order: what an
    // outline of the PDF and links to the songs are made from.
    std::vector<BookSongPlace> songs;
};

// A set list's entries in its order, as a book document takes them: each with the
// entry's transposition, and its capo unless it takes the song's own.
std::vector<BookEntry> entriesOf(const SetList& list);

// The chosen songs in book order; titles that name no song go to unknown.
std::vector<SongPtr> chooseSongs(const SbProject& project, const std::optional<QStringList>& titles,
                                 QStringList* unknown = nullptr);

// Writes one PDF on the book's paper in book form: the table of contents, the song
// sheets, the overheads, then the index, each song starting on a new page. With the
// book's pagination choices, a two-page song starts on a left-hand page, a song sheet
// that fits the rest of the page before it goes below the song there, and every page
// is numbered, the contents and index giving page numbers.
// The file is written through a temporary file and replaces path only when complete;
// a failure (the first one inside the book, or the file's) gives why it was not.
Result<BookPdfResult> writeBookPdf(const SbProject& project, const QString& path,
                                   const BookPdfOptions& options);

// The pages the song's sheet prints on in the book PDF (laid out as the PDF lays it
// out, with the book's page settings and fonts).
int songSheetPages(const SbProject& project, const SbSong& song);
