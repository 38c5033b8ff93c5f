#include "FontAdjust.h"

#include "chords/Markup.h"
#include "editor/DocumentFormat.h"
#include "editor/Rtf.h"
#include "model/BgrColor.h"
#include "model/SbSong.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <vector>

namespace fontadjust {
namespace {

using docformat::colorOf;
using docformat::familyOf;
using docformat::pointsOf;

bool matches(const QTextCharFormat& f, const QTextDocument& doc, const FontSpec& find)
{
    if (find.name && familyOf(f, doc) != *find.name)
        return false;
    if (find.size && double(roundedPoints(pointsOf(f, doc))) != *find.size)
        return false;
    if (find.bold && (f.fontWeight() >= QFont::DemiBold) != *find.bold)
        return false;
    if (find.italic && f.fontItalic() != *find.italic)
        return false;
    if (find.underline && f.fontUnderline() != *find.underline)
        return false;
    if (find.color && colorOf(f) != *find.color)
        return false;
    return true;
}

QTextCharFormat changeFormat(const FontSpec& change)
{
    QTextCharFormat f;
    if (change.name)
        f.setFontFamilies(QStringList(*change.name));
    if (change.size && *change.size > 0)
        f.setFontPointSize(*change.size);
    if (change.bold)
        f.setFontWeight(*change.bold ? QFont::Bold : QFont::Normal);
    if (change.italic)
        f.setFontItalic(*change.italic);
    if (change.underline)
        f.setFontUnderline(*change.underline);
    if (change.color)
        f.setForeground(colorFromBgr(*change.color));
    return f;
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
        if (block.length() <= 1) {
            if (progress && !progress(block.position(), length)) {
                outcome.cancelled = true;
                break;
            }
            if (matches(block.charFormat(), *doc, request.find))
                runs.push_back({block.position(), 0});
            continue;
        }
        bool extendable = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid() || frag.length() <= 0)
                continue;
            if (progress && !progress(frag.position(), length)) {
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

    const QTextCharFormat format = changeFormat(request.change);
    if (!runs.empty() && !format.properties().isEmpty()) {
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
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
    if (request.change.color)
        outcome.markersRecolored = markup::colorMarkers(doc);
    return outcome;
}

Outcome adjustSongText(SbSong& song, const Request& request, const Progress& progress,
                       QString* error)
{
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    QString why;
    if (!rtf::readSongText(song.Text(), &doc, &why)) {
        if (error)
            *error = why;
        return {};
    }
    const Outcome outcome = adjustDocument(&doc, request, progress);
    if (outcome.changed())
        song.setText(rtf::songTextFromDocument(&doc));
    return outcome;
}

} // namespace fontadjust
