#pragma once
#include "base/Result.h"
#include "chords/ChordDisplay.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTextDocument;
class SbProject;
class SbSong;

// Writes a songbook as one plain-text document: the lyrics alone, or every song line
// as a chord line over a lyric line with the chords placed by character columns.
// The document has CR LF line ends, in Windows-1252 or UTF-8.
namespace textexport {

enum class Mode { Lyrics, ChordsOverLyrics };
// Windows-1252, the document's own code page, writes a character it lacks as "?" (and
// warns of it); UTF-8 holds every character.
enum class Encoding { Windows1252, Utf8 };

// The plain text of a song document: one '\n' per paragraph or line break, every
// other character (markers and non-breaking spaces included) as it stands.
QString documentPlainText(const QTextDocument& doc);

// Supplies the plain text of a song. The export window answers with the text of an
// open song window when there is one; committedSongText reads the song's saved text.
// On failure the source gives the description of the problem.
using SongTextSource = std::function<Result<QString>(const SbSong& song)>;
Result<QString> committedSongText(const SbSong& song);

// Called once per character of each song (songIndex from 0, position within its plain
// text of length size); returning false cancels the export.
using ProgressCallback = std::function<bool(int songIndex, int position, int size)>;

// The lines of one song's plain text, each ended with CR LF in chord mode; in lyrics
// mode the text with its markers removed and its line ends as CR LF. Markers without
// a closing character run to the end of the text. In chord mode the chords are
// written as display shows them (its capo resolved already); a capo shape with its
// sounding chord beside it is written "G(A)".
QString convertSongBody(const QString& plainText, Mode mode,
                        const ChordDisplay& display = ChordDisplay{});

// An export that ran to its end, or was cancelled (and holds nothing).
struct Outcome
{
    bool cancelled = false;
    QByteArray bytes;     // the whole document
    QStringList warnings; // each character written as "?", by song
};

// The whole document as text, before it is encoded, so that the encoding can be
// chosen after seeing what Windows-1252 would lack.
struct Text
{
    bool cancelled = false;
    QString text;        // the whole document
    QStringList lacking; // each character Windows-1252 lacks, by song
    struct Lacking
    {
        QString where;     // "Song 'Title'", "Footer text", "Songbook title"
        QString character; // "the character 'ř' (U+0159)"
    };
    std::vector<Lacking> lackingCharacters; // the same, a row for a list
};
// In chord mode the chords are written as display shows them; a song under a capo
// starts with the line "Capo N" below its title. A song the source cannot read fails
// the export, naming the song.
Result<Text> exportProjectText(const SbProject& project, Mode mode,
                               const SongTextSource& source = committedSongText,
                               const ProgressCallback& progress = {},
                               const ChordDisplay& display = ChordDisplay{});

// The document's bytes: UTF-8, or Windows-1252 with "?" for each character the code
// page lacks (one for a character outside the basic plane too).
QByteArray encode(const QString& text, Encoding encoding);

// Builds the whole document in memory: exportProjectText, then encode. In Windows-1252
// a character the code page lacks is written as "?" and named, with its song, once per
// song in the warnings; the export still completes. In UTF-8 nothing is replaced.
Result<Outcome> exportProject(const SbProject& project, Mode mode,
                              const SongTextSource& source = committedSongText,
                              const ProgressCallback& progress = {},
                              Encoding encoding = Encoding::Windows1252,
                              const ChordDisplay& display = ChordDisplay{});

// Writes bytes to path through a temporary file, so that a failed write leaves an
// existing file untouched. A failure carries the system's description.
Result<void> writeDocument(const QString& path, const QByteArray& bytes);

} // namespace textexport
