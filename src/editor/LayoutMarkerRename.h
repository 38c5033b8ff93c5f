#pragma once
#include "base/Result.h"

#include <QString>
#include <utility>
#include <vector>

class QTextDocument;
class SbSong;

// A renamed layout and the layout markers of the book's songs: a marker names its
// layout by title, so the chord grid follows it only while the titles agree. These
// find the markers that name a title and rename them, keeping each marker's key and
// formatting.
namespace markerrename {

// The spans [start, end) of the title inside every whole layout marker of text (a
// song's plain text) that names exactly title.
std::vector<std::pair<qsizetype, qsizetype>> titleSpans(const QString& text, const QString& title);

// Renames the markers of doc naming oldTitle; returns how many.
int renameInDocument(QTextDocument* doc, const QString& oldTitle, const QString& newTitle);

// How many markers of a song's committed text name title; a text that cannot be
// read counts none.
int countInSong(const SbSong& song, const QString& title);
// Renames the markers of a song's committed text; the text is rewritten only when
// one was renamed. Returns how many.
Result<int> renameInSong(SbSong& song, const QString& oldTitle, const QString& newTitle);

// The question asked after a rename when songs hold markers of the old title.
QString question(const QString& oldTitle, const QString& newTitle, int songs);

} // namespace markerrename
