/*
 * Carries a layout's new title into the songs' markers in two passes over project.Songs(). The
 * first counts the songs that hold the old title and asks the question; the second rewrites them
 * after a Yes. Both choose the text through editedWindow: the open document where it has unsaved
 * edits, otherwise the song itself.
 */
#include "MarkerRenameCommand.h"

#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "editor/LayoutMarkerRename.h"
#include "editor/ui/MarkerEditing.h"
#include "editor/ui/frmSong.h"
#include "model/SbProject.h"

#include <QTextEdit>

#include <algorithm>

int offerLayoutMarkerRename(SbProject& project, const std::vector<frmSong*>& windows,
                            const QString& oldTitle, const QString& newTitle, UserInteraction& ui)
{
    // A window with unsaved edits holds the song as the user sees it; the others
    // show the committed text.
    auto editedWindow = [&windows](const SongPtr& song) -> frmSong* {
        const auto at = std::find_if(windows.begin(), windows.end(), [&song](frmSong* w) {
            return w->Song == song && w->fChanged;
        });
        return at == windows.end() ? nullptr : *at;
    };
    int songs = 0;
    for (const SongPtr& song : project.Songs()) {
        const frmSong* w = editedWindow(song);
        const int markers =
            w ? int(markerrename::titleSpans(markup::plainText(w->rtfText()->document()), oldTitle)
                        .size())
              : markerrename::countInSong(*song, oldTitle);
        // Counts songs, not markers: a song with three matching markers adds 1.
        songs += markers > 0 ? 1 : 0;
    }
    if (songs == 0 || ui.message(markerrename::question(oldTitle, newTitle, songs),
                                 UserInteraction::Icon::Question,
                                 UserInteraction::Buttons::YesNo) != UserInteraction::Answer::Yes)
        return 0;

    int changed = 0;
    QStringList unreadable;
    for (const SongPtr& song : project.Songs()) {
        if (frmSong* w = editedWindow(song)) {
            QTextDocument* doc = w->rtfText()->document();
            if (markerrename::titleSpans(markup::plainText(doc), oldTitle).empty())
                continue;
            // The snapshot has to precede the rename so that undo brings the old titles back;
            // windows without a match have already been skipped and get no undo step.
            w->rules().storeChange(UndoKind::Always);
            markerrename::renameInDocument(doc, oldTitle, newTitle);
            ++changed;
            continue;
        }
        const Result<int> renamed = markerrename::renameInSong(*song, oldTitle, newTitle);
        if (!renamed) {
            unreadable << renamed.error();
            continue;
        }
        if (*renamed == 0)
            continue;
        ++changed;
        // editedWindow found no unsaved edits for this song, so Reset() here costs the user no
        // typing.
        for (frmSong* w : windows)
            if (w->Song == song)
                w->Reset();
    }
    if (changed > 0)
        project.Changed = true;
    // Held back until the loop is done, so that one unreadable song does not keep the others from
    // being renamed.
    for (const QString& message : unreadable)
        ui.message(message, UserInteraction::Icon::Warning);
    return changed;
}
