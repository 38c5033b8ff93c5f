/*
 * Runs one font adjustment over the songs in list order, editing the open window's document where
 * the lookup finds one and the committed text otherwise, and adds the outcomes up until the list
 * ends or a song reports a stop.
 */
#include "FontAdjustRun.h"

#include "model/SbProject.h"

namespace fontadjust {

RunResult adjustSongs(SbProject& project, const std::vector<SongPtr>& songs, const Request& request,
                      const OpenDocumentLookup& openDocument, const RunProgress& progress)
{
    RunResult result;
    for (size_t i = 0; i < songs.size() && !result.cancelled; ++i) {
        SbSong& song = *songs[i];
        if (progress.song)
            progress.song(int(i), song.Title());
        Outcome outcome;
        if (QTextDocument* doc = openDocument ? openDocument(song.Title()) : nullptr) {
            // The window's own document: the change is an edit of that window,
            // which commits or drops it like any other.
            outcome = adjustDocument(doc, request, progress.within);
        } else {
            const Result<Outcome> adjusted = adjustSongText(song, request, progress.within);
            // An unreadable song leaves outcome at its defaults, neither changed nor cancelled, so
            // the run goes on to the next one.
            if (!adjusted)
                result.failed.push_back(song.Title());
            else
                outcome = *adjusted;
            if (outcome.changed())
                project.Changed = true;
        }
        // Counted before the loop ends on a stop, since changes made up to the stop are kept.
        result.songsChanged += outcome.changed();
        result.cancelled = outcome.cancelled;
    }
    return result;
}

} // namespace fontadjust
