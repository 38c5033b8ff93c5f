#pragma once
#include <QString>

#include <memory>
#include <vector>

class SbSong;

// The plain text of a song's committed text for `info --text`: lines joined by
// "\n", the markers as their Unicode characters (‹ › « » ¶).
QString songPlainText(const SbSong& song);

// The plain texts of songs [first, last), in order, read on as many threads as the
// machine has cores: the songs need nothing of each other. A failure in a thread
// (std::bad_alloc) is thrown again here.
std::vector<QString> songPlainTexts(const std::vector<std::shared_ptr<SbSong>>& songs,
                                    std::size_t first, std::size_t last);
