#pragma once
#include "chords/ChordDisplay.h"
#include "model/SbSong.h"
#include "model/SetList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class SbProject;
class UserInteraction;

// One song of an explicit running order (a set list), with the transposition and
// capo it is played with there.
struct BookPdfEntry
{
    SongPtr song;
    int transpose = 0;                 // added to the output's transposition
    int capo = ChordDisplay::SongCapo; // SongCapo: the output's capo choice
};

// What goes into a book PDF. The songs appear in book order whatever order they
// are chosen in, unless entries gives an order of its own.
struct BookPdfOptions
{
    std::optional<QStringList> songTitles; // unset: every song of the book
    // When set, these songs in this order (a song may come more than once), each
    // shown with its entry's transposition and capo; songTitles is then unused.
    std::optional<std::vector<BookPdfEntry>> entries;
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
};

struct BookPdfResult
{
    bool ok = false;        // the PDF was written
    bool cancelled = false; // progress stopped it; nothing was written
    QString error;          // why it was not, or the first failure inside it
    int pages = 0;
    QStringList songsWithErrors; // songs that could not be laid out in full
};

// The display of one entry: its transposition added to the output's (kept within
// -11..11), its capo in place of the output's unless it takes the output's.
ChordDisplay entryDisplay(const ChordDisplay& output, const BookPdfEntry& entry);

// A set list's entries in its order, as a book PDF takes them.
std::vector<BookPdfEntry> entriesOf(const SetList& list);

// The chosen songs in book order; titles that name no song go to unknown.
std::vector<SongPtr> chooseSongs(const SbProject& project, const std::optional<QStringList>& titles,
                                 QStringList* unknown = nullptr);

// Writes one PDF of 8.5 x 11 inch pages in book form: the table of contents, the
// song sheets, the overheads, then the index, each song starting on a new page.
// Messages the engine shows (a song that cannot be laid out) go through ui. The file
// is written through a temporary file and replaces path only when complete.
BookPdfResult writeBookPdf(const SbProject& project, const QString& path,
                           const BookPdfOptions& options, UserInteraction* ui = nullptr);

// The pages the song's sheet prints on in the book PDF (laid out as the PDF lays it
// out, with the book's page settings and fonts).
int songSheetPages(const SbProject& project, const SbSong& song);
