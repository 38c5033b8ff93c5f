#pragma once
#include "ChordPro.h"
#include "model/SbSong.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class SbProject;
class UserInteraction;

// ChordPro files in and out of a songbook: what the Songs "Import ChordPro..." and
// Tools "Export to ChordPro..." commands and the batch verbs do.
namespace chordpro {

struct ImportReport
{
    bool ok = true;
    QString error;              // the reason, naming the file, song, line and character
    std::vector<SongPtr> added; // in book order, already in the project
    QStringList notes;          // titles that were changed to stay unique, keys taken differently

    // What to tell the user when the import succeeded.
    QString summary() const;
};

// Reads every file, then adds all their songs at the end of project, each with a title
// no song of the book has (" (2)", " (3)"... added, ignoring case) and a document made
// as fillDocument does in the book's default song font. A song without {title} is named
// after its file. When any file cannot be read or holds a song that cannot be taken
// in, nothing is added. Sets project.Changed when songs were added.
ImportReport importFiles(SbProject& project, const QStringList& files);

// The ChordPro form of one song: its committed text unless source gives another
// (the text of an open song window).
using PlainSongSource = std::function<PlainSong(const SbSong&)>;
PlainSong committedPlainSong(const SbSong& song);
// The same of the song's working copy (an open window's text and copyright).
PlainSong workingPlainSong(const SbSong& song);

// Where {key} directives go in and come from in this book: its first layout, and
// the layout for minor keys when it has one.
ParseOptions parseOptionsFor(const SbProject& project);
WriteOptions writeOptionsFor(const SbProject& project);

// "NNNN-title.cho": the song's place in the book and its title, with the characters a
// file name cannot hold on the common systems written as "_".
QString songFileName(int number, const QString& title);

struct ExportResult
{
    bool ok = true;
    QString error;
    int files = 0;
    int songs = 0;
};

// target ending in ".cho" (any case): the whole book in one file, songs separated by
// {new_song}. Otherwise target is a folder (made when missing) that gets one
// songFileName() file per song. UTF-8, LF line ends, each file written through a
// temporary file and renamed into place.
ExportResult exportBook(const SbProject& project, const QString& target,
                        const PlainSongSource& source = {});

// --- the two menu commands, through the user-interaction seam ---

// Asks for ChordPro files, imports them and tells the user what happened. Returns the
// songs added (empty when cancelled or failed); the caller adds their tree nodes,
// updates the menus (the project is already marked changed).
std::vector<SongPtr> runImportCommand(SbProject& project, UserInteraction& ui);
// The same for files already chosen (dropped on the project tree).
std::vector<SongPtr> importAndReport(SbProject& project, const QStringList& files,
                                     UserInteraction& ui);

// Asks whether to write a file per song (into a folder) or one file, asks where,
// exports and tells the user. True when files were written.
bool runExportCommand(const SbProject& project, UserInteraction& ui,
                      const PlainSongSource& source = {});

} // namespace chordpro
