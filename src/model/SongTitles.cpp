/*
 * Decides whether a title may be used in a project. checkTitle() reports the first rule that
 * fails, checkNewSongTitle() turns that into a message, and defaultSongTitle() tries numbered
 * titles until one passes.
 */
#include "SongTitles.h"

#include "base/Translate.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

namespace {

// The title of the first object of list whose title equals title ignoring case.
template <typename List, typename TitleOf>
QString takenTitle(const List& list, const QString& title, TitleOf titleOf)
{
    // An empty result means that no title matched. It can't be mistaken for a match, because
    // checkTitle() turns away an empty title before it searches.
    for (const auto& object : list)
        if (titleOf(object).compare(title, Qt::CaseInsensitive) == 0)
            return titleOf(object);
    return {};
}

} // namespace

TitleCheck checkTitle(const SbProject& project, TitledObject kind, const QString& title)
{
    if (title.isEmpty())
        return {TitleFault::Empty, {}, {}};
    QString existing;
    // A project title matches neither branch, so existing stays empty and only the test for
    // storable characters remains.
    if (kind == TitledObject::Song)
        existing = takenTitle(project.Songs(), title, [](const SongPtr& s) { return s->Title(); });
    else if (kind == TitledObject::Layout)
        existing =
            takenTitle(project.Layouts(), title, [](const LayoutPtr& l) { return l->Title; });
    if (!existing.isEmpty())
        return {TitleFault::Taken, existing, {}};
    const QString bad = win1252::describeUnencodable(title);
    if (!bad.isEmpty())
        return {TitleFault::Unencodable,
                {},
                trc("SongTitles",
                    "The title cannot hold %1, because the songbook file cannot store it.")
                    .arg(bad)};
    return {};
}

Result<void> checkNewSongTitle(const SbProject& project, const QString& title)
{
    const TitleCheck check = checkTitle(project, TitledObject::Song, title);
    if (check.fault == TitleFault::Empty)
        return Failure{trc("SongTitles", "You must enter a song title")};
    if (check.fault == TitleFault::Taken)
        return Failure{trc("SongTitles", "This project already contains a song titled '%1'.")
                           .arg(check.existing)};
    // Only the Unencodable fault carries a message of its own, so a non-empty one marks the last
    // way to fail.
    if (!check.message.isEmpty())
        return Failure{check.message};
    return {};
}

QString defaultSongTitle(const SbProject& project)
{
    for (int n = 1;; ++n) {
        const QString title = QStringLiteral("Song%1").arg(n);
        // Letters and digits can always be stored, so only a taken title moves the search on: with
        // "Song1" and "SONG2" in the book the result is "Song3".
        if (checkTitle(project, TitledObject::Song, title).fault == TitleFault::None)
            return title;
    }
}
