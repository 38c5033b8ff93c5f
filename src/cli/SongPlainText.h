#pragma once
#include <QString>

#include <memory>
#include <vector>

class SbSong;

// The plain text of a song's committed text for `info --text`: lines joined by
// "\n", the markers as their Unicode characters (‹ › « » ¶).
QString songPlainText(const SbSong& song);

// The plain texts of all songs, in order, read on as many threads as the machine has
// cores: the songs need nothing of each other.
std::vector<QString> songPlainTexts(const std::vector<std::shared_ptr<SbSong>>& songs);
