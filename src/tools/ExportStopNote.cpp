/*
 * Words the notice for a folder export that stopped early, from the number of files written and
 * the titles of the first and last songs among them.
 */
#include "ExportStopNote.h"

#include "ChordProFiles.h"
#include "base/Translate.h"
#include "model/SbProject.h"

#include <QDir>
#include <QFileInfo>

namespace exportnote {

QString writtenBeforeStop(const SbProject& project, const QString& target,
                          const chordpro::ExportResult& result)
{
    if (result.ok || !QFileInfo(target).isDir())
        return {};
    const QString folder = QDir::toNativeSeparators(target);
    const int total = project.SongCount();
    // Clamping to the song count keeps Song(written - 1) in range: with 3 files of 10 songs, the
    // names come from songs 0 and 2.
    const int written = qBound(0, result.files, total);
    if (written == 0)
        return trc("ExportStopNote", "\n\nNo file was written into '%1'.").arg(folder);
    const QString first = chordpro::songFileName(1, project.Song(0)->Title());
    if (written == 1)
        return trc("ExportStopNote", "\n\n1 of %1 files was written into '%2' before the export "
                                     "stopped: %3.")
            .arg(total)
            .arg(folder, first);
    const QString last = chordpro::songFileName(written, project.Song(written - 1)->Title());
    // The folder and names go in through one arg() call, so a "%1" inside a title stays as it is.
    return trc("ExportStopNote",
               "\n\n%1 of %2 files were written into '%3' before the export stopped: "
               "%4 to %5, the first %1 songs of the book.")
        .arg(written)
        .arg(total)
        .arg(folder, first, last);
}

} // namespace exportnote
