/*
 * Asks for a capo fret until the answer parses or the user cancels, and touches the song when the
 * number differs from its own.
 */
#include "SongCapoCommand.h"

#include "base/UserInteraction.h"
#include "chords/ChordDisplay.h"
#include "model/SbProject.h"

#include <QObject>

bool songCapoCommand(SbProject& project, SbSong& song, UserInteraction& ui)
{
    QString text = QString::number(song.Capo());
    for (;;) {
        const std::optional<QString> answer = ui.input(
            QObject::tr("Capo fret for '%1' (0 for none). Song sheets show the chord shapes "
                        "played with the capo there.")
                .arg(song.Title()),
            QObject::tr("Capo"), text);
        if (!answer)
            return false;
        const Result<int> fret = chorddisplay::parseCapoFret(*answer);
        if (!fret) {
            ui.message(fret.error(), UserInteraction::Icon::Warning);
            // The rejected text goes into the next prompt, so the user can correct it instead of
            // starting again from the stored fret.
            text = *answer;
            continue;
        }
        if (*fret == song.Capo())
            return false;
        song.setCapo(*fret);
        project.Changed = true;
        return true;
    }
}
