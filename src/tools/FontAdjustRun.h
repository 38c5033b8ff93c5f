#pragma once
#include "FontAdjust.h"
#include "model/SbSong.h"

#include <QStringList>
#include <functional>
#include <vector>

class QTextDocument;
class SbProject;

// One run of Adjust fonts over a list of songs, as its progress window drives it:
// each song's text comes from its open song window when there is one (edits not
// yet committed included, and the result stays an edit of that window), else from
// its committed text (and the project is marked changed when that changes).
namespace fontadjust {

// The editor document of the open window showing the song with this title, or null.
using OpenDocumentLookup = std::function<QTextDocument*(const QString& title)>;

struct RunProgress
{
    // Before each song: its place in the list (from 0) and its title.
    std::function<void(int index, const QString& title)> song;
    // Within a song, as for adjustDocument; false stops the whole run.
    Progress within;
};

struct RunResult
{
    int songsChanged = 0;
    bool cancelled = false;
    QStringList failed; // titles whose text could not be read
};

RunResult adjustSongs(SbProject& project, const std::vector<SongPtr>& songs, const Request& request,
                      const OpenDocumentLookup& openDocument, const RunProgress& progress = {});

} // namespace fontadjust
