/*
 * Finds the titles inside layout markers and replaces them, in a given document or in a song's
 * stored RTF. The search runs over plain text and yields positions that the rename uses directly
 * in the document, so both must count characters alike. The song functions load the text into a
 * temporary document, and only a rename writes it back.
 */
#include "LayoutMarkerRename.h"

#include "base/Translate.h"
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/MarkerChars.h"
#include "model/SbSong.h"

#include <QTextCursor>
#include <QTextDocument>

namespace markerrename {

namespace {
// « and two characters of key and a blank come before the title.
constexpr qsizetype kTitleOffset = 4;
} // namespace

// For "«Bb Layout1»" and the title "Layout1", start is 0, titleAt is 4 and end is 11, giving the
// span 4 to 11. Spans come out in ascending order, which renameInDocument needs to work backwards.
std::vector<std::pair<qsizetype, qsizetype>> titleSpans(const QString& text, const QString& title)
{
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    const QChar open(markup::LayoutOpen), close(markup::LayoutClose);
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(open, from);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(close, start + 1);
        if (end < 0)
            break;
        // A « left open before another one is not a marker.
        const qsizetype next = text.indexOf(open, start + 1);
        // The search resumes at the inner «, which may still open a whole marker.
        if (next >= 0 && next < end) {
            from = next;
            continue;
        }
        const qsizetype titleAt = start + kTitleOffset;
        // In a marker too short for key and blank, such as "«C»", titleAt lies past end; the first
        // test keeps the length from going negative. The comparison is case-sensitive.
        if (titleAt <= end && QStringView(text).sliced(titleAt, end - titleAt) == title)
            spans.emplace_back(titleAt, end);
        from = end + 1;
    }
    return spans;
}

int renameInDocument(QTextDocument* doc, const QString& oldTitle, const QString& newTitle)
{
    const auto spans = titleSpans(markup::plainText(doc), oldTitle);
    if (spans.empty())
        return 0;
    QTextCursor cursor(doc);
    // The edit block makes all the renames a single undo step.
    cursor.beginEditBlock();
    // From the last one, so the earlier positions stay where they are.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        cursor.setPosition(int(it->first));
        cursor.setPosition(int(it->second), QTextCursor::KeepAnchor);
        // The title keeps the marker's format (the format after its first character).
        QTextCursor first(doc);
        // A cursor's charFormat is that of the character before it, so one past the start reads
        // the title's first character. It has to be read before insertText replaces the title.
        first.setPosition(int(it->first) + 1);
        cursor.insertText(newTitle, first.charFormat());
    }
    cursor.endEditBlock();
    return int(spans.size());
}

int countInSong(const SbSong& song, const QString& title)
{
    const QString text = song.Text();
    if (text.isEmpty())
        return 0;
    QTextDocument doc;
    if (!rtf::readSongText(text, &doc))
        return 0;
    return int(titleSpans(markup::plainText(&doc), title).size());
}

Result<int> renameInSong(SbSong& song, const QString& oldTitle, const QString& newTitle)
{
    const QString text = song.Text();
    if (text.isEmpty())
        return 0;
    QTextDocument doc;
    // A failed read returns before setText, so the song keeps its stored text.
    if (const Result<void> read = rtf::readSongText(text, &doc); !read)
        return Failure{trc("LayoutMarkerRename", "The text of '%1' could not be read.\n\n%2")
                           .arg(song.Title(), read.error())};
    const int renamed = renameInDocument(&doc, oldTitle, newTitle);
    if (renamed > 0)
        song.setText(rtf::songTextFromDocument(&doc));
    return renamed;
}

QString question(const QString& oldTitle, const QString& newTitle, int songs)
{
    const QString which =
        songs == 1 ? trc("LayoutMarkerRename", "One song of this songbook has")
                   : trc("LayoutMarkerRename", "%1 songs of this songbook have").arg(songs);
    // One arg call with three strings fills all the places together, so a "%2" inside a title
    // stays as it is.
    return trc("LayoutMarkerRename",
               "%1 layout markers for '%2'.  Do you want them to name '%3' too?\n"
               "If you choose No, the chord grid no longer follows those markers.")
        .arg(which, oldTitle, newTitle);
}

} // namespace markerrename
