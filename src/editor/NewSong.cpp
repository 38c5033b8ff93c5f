/*
 * Checks the new-song dialog's values, creates the song and builds its layout marker. These are
 * separate steps: addSong does not repeat the checks, and it sets only the title, so the caller
 * has to place the marker text itself.
 */
#include "NewSong.h"

#include "base/Translate.h"
#include "editor/MarkerRules.h"
#include "model/SbProject.h"
#include "model/SongTitles.h"

#include <memory>

namespace newsong {

Problem check(const SbProject& project, const Values& values)
{
    const QString field = QStringLiteral("txtSongName");
    // Only a truly empty name stops here; one made of spaces goes on to checkNewSongTitle.
    if (values.name.isEmpty())
        return {field, trc("NewSong", "You must enter a name for your song.")};
    // The same duplicate and code-page rules as every other way a song is named.
    if (const Result<void> title = checkNewSongTitle(project, values.name); !title)
        return {field, title.error()};
    return {};
}

QString defaultName(const SbProject& project)
{
    return defaultSongTitle(project);
}

SongPtr addSong(SbProject& project, const Values& values)
{
    auto song = std::make_shared<SbSong>();
    // Set first, so the project receives the song already named.
    song->setTitle(values.name);
    project.AddNewSong(song);
    project.Changed = true;
    return song;
}

QString markerText(const Values& values)
{
    return markerrules::layoutMarkerText(values.keyName, values.layoutTitle);
}

} // namespace newsong
