#include "SongTitles.h"

#include "model/SbProject.h"
#include "model/Win1252.h"

QString checkNewSongTitle(const SbProject& project, const QString& title)
{
    if (title.isEmpty())
        return QStringLiteral("You must enter a song title");
    for (const SongPtr& song : project.Songs())
        if (song->Title().compare(title, Qt::CaseInsensitive) == 0)
            return QStringLiteral("This project already contains a song titled '%1'.")
                .arg(song->Title());
    const QString bad = win1252::describeUnencodable(title);
    if (!bad.isEmpty())
        return QStringLiteral("A song title cannot hold %1.").arg(bad);
    return {};
}

QString defaultSongTitle(const SbProject& project)
{
    for (int n = 1;; ++n) {
        const QString title = QStringLiteral("Song%1").arg(n);
        if (checkNewSongTitle(project, title).isEmpty())
            return title;
    }
}
