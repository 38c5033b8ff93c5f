/*
 * Finds text whose character format matches a search patch and merges a second patch into it.
 * Matching stretches are gathered from the document's fragments as position and length, then
 * changed in one edit block. For a stored song, the RTF is read into a temporary document,
 * adjusted there and written back if the outcome reports a change.
 */
#include "FontAdjust.h"

#include "chords/Markup.h"
#include "editor/DocumentFormat.h"
#include "editor/Rtf.h"
#include "model/SbSong.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <vector>

namespace fontadjust {
namespace {

template <class T> bool meets(const std::optional<T>& wanted, const std::optional<T>& value)
{
    // An unset wish matches anything; a set one fails when the text has no value for it.
    return !wanted || wanted == value;
}

bool matches(const QTextCharFormat& f, const QTextDocument& doc, const FontPatch& find)
{
    const FontPatch has = docformat::fontPatchOf(f, doc);
    // The text's size is rounded before comparing, so 11.6 points is found by a search for 12.
    if (find.size && double(roundedPoints(*has.size)) != *find.size)
        return false;
    return meets(find.name, has.name) && meets(find.bold, has.bold) &&
           meets(find.italic, has.italic) && meets(find.underline, has.underline) &&
           meets(find.color, has.color);
}

// A stretch of matching text inside one paragraph, or (length 0) the paragraph mark
// of an empty paragraph, whose format is what its line is written and typed with.
struct Run
{
    int start;
    int length;
};

} // namespace

int roundedPoints(double points)
{
    // Halves round up: 10.5 gives 11.
    return int(std::floor(points + 0.5));
}

Outcome adjustDocument(QTextDocument* doc, const Request& request, const Progress& progress)
{
    Outcome outcome;
    const int length = std::max(0, doc->characterCount() - 1);
    std::vector<Run> runs;
    // Runs are gathered first and changed afterwards, since changing a format
    // splits and merges the fragments being walked. Runs never cross a paragraph
    // end: the end's own format belongs to the next paragraph's mark.
    for (QTextBlock block = doc->begin(); block.isValid() && !outcome.cancelled;
         block = block.next()) {
        // A block's length counts its paragraph separator, so 1 means an empty paragraph, which
        // has no fragments to walk.
        if (block.length() <= 1) {
            if (progress && !progress(block.position(), length)) {
                outcome.cancelled = true;
                break;
            }
            if (matches(block.charFormat(), *doc, request.find))
                runs.push_back({block.position(), 0});
            continue;
        }
        // Neighbouring matches join into one run: fragments of 5 and 3 characters become a run of
        // 8, counted once in runsChanged. A fragment that doesn't match ends the run.
        bool extendable = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid() || frag.length() <= 0)
                continue;
            if (progress && !progress(frag.position(), length)) {
                // This break leaves only the fragment loop; the flag ends the block loop.
                outcome.cancelled = true;
                break;
            }
            if (!matches(frag.charFormat(), *doc, request.find)) {
                extendable = false;
                continue;
            }
            if (extendable)
                runs.back().length += frag.length();
            else
                runs.push_back({frag.position(), frag.length()});
            extendable = true;
        }
    }

    const QTextCharFormat format = docformat::charFormatOf(request.change);
    if (!runs.empty() && !format.properties().isEmpty()) {
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        // Merging formats moves no characters, so the gathered positions stay valid throughout.
        for (const Run& run : runs) {
            cursor.setPosition(run.start);
            if (run.length == 0) {
                cursor.mergeBlockCharFormat(format);
            } else {
                cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(format);
            }
        }
        cursor.endEditBlock();
        outcome.runsChanged = int(runs.size());
    }
    // Markers are recoloured even when no run matched.
    if (request.change.color)
        outcome.markersRecolored = markup::colorMarkers(doc);
    return outcome;
}

Result<Outcome> adjustSongText(SbSong& song, const Request& request, const Progress& progress)
{
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    if (const Result<void> read = rtf::readSongText(song.Text(), &doc); !read)
        return Failure{read.error()};
    const Outcome outcome = adjustDocument(&doc, request, progress);
    // Without a change the song keeps its stored RTF instead of a regenerated one.
    if (outcome.changed())
        song.setText(rtf::songTextFromDocument(&doc));
    return outcome;
}

} // namespace fontadjust
