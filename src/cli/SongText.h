#pragma once
#include <QString>

class SbSong;

// The plain text of a song's committed text for `info --text`: lines joined by
// "\n", the markers as their Unicode characters (‹ › « » ¶).
QString songPlainText(const SbSong& song);
