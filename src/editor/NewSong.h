#pragma once
#include "model/SbSong.h"

#include <QString>

class SbProject;

// The checks and work of the new-song dialog, apart from its widgets.
namespace newsong {

struct Values
{
    QString name;
    QString layoutTitle;
    QString keyName = QStringLiteral("C"); // a key display name: "C", "B flat"
};

// The first failing field ("txtSongName") with the message to show; both empty
// when the values can make a new song of the project.
struct Problem
{
    QString field;
    QString message;
    bool ok() const { return message.isEmpty(); }
};
Problem check(const SbProject& project, const Values& values);

// "Song" followed by the smallest number from 1 that no song's title uses, in any case.
QString defaultName(const SbProject& project);

// Makes the song, adds it to the project and marks the project changed. The
// values must have passed check.
SongPtr addSong(SbProject& project, const Values& values);

// The layout marker the new song's text starts with, e.g. «Bb Layout1».
QString markerText(const Values& values);

} // namespace newsong
