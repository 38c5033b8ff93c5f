#include "ImportText.h"

#include "base/Translate.h"
#include "chords/MarkerChars.h"
#include "editor/DocumentFormat.h"
#include "model/BgrColor.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>

#include <QTextDocument>
#include <algorithm>

namespace importtext {
namespace {

// Chord columns are 16-bit numbers, like every position rule of a song; a longer
// chord line is refused rather than misplaced.
constexpr qsizetype kMaxChordLine = 32767;

// The line starting at pos, without its line end; pos moves past the line end.
QStringView readLine(const QString& source, qsizetype& pos)
{
    const qsizetype start = pos;
    qsizetype end = start;
    while (end < source.size() && source.at(end) != QLatin1Char('\r') &&
           source.at(end) != QLatin1Char('\n'))
        ++end;
    pos = end;
    if (pos < source.size()) {
        const bool crlf = source.at(pos) == QLatin1Char('\r') && pos + 1 < source.size() &&
                          source.at(pos + 1) == QLatin1Char('\n');
        pos += crlf ? 2 : 1;
    }
    return QStringView(source).mid(start, end - start);
}

// Lyric text of line from column from (0-based) up to, not including, column to;
// as much of it as the line holds.
QStringView lyricSpan(QStringView line, qsizetype from, qsizetype to)
{
    if (from >= line.size())
        return {};
    return line.mid(from, std::min(to, line.size()) - from);
}

} // namespace

QTextCharFormat songFontFormat(const SbFont& font)
{
    FontPatch patch = font.patch();
    if (font.Size <= 0)
        patch.size = 10;
    return docformat::charFormatOf(patch);
}

QString conversionErrorMessage()
{
    return trc("ImportText", "An unexpected error occurred while converting the text file.");
}

QString decodeSource(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return win1252::toUnicode(bytes);
}

namespace {

constexpr qsizetype kTabStop = 8;

// A line as columns: each tab becomes the spaces up to the next multiple of eight,
// and with blanks, every other kind of space (a no-break space from a word
// processor or a web page, say) becomes a plain one, since on a chord line it only
// separates chords. A line with none of them is taken as it is.
QStringView asColumns(QStringView line, bool blanks, QString& storage)
{
    const auto special = [blanks](QChar c) {
        return c == QLatin1Char('\t') || (blanks && c != QLatin1Char(' ') && c.isSpace());
    };
    if (std::none_of(line.begin(), line.end(), special))
        return line;
    storage.clear();
    storage.reserve(line.size() + kTabStop);
    for (const QChar c : line) {
        if (c == QLatin1Char('\t'))
            storage.append(QString(kTabStop - storage.size() % kTabStop, QLatin1Char(' ')));
        else
            storage.append(special(c) ? QLatin1Char(' ') : c);
    }
    return storage;
}

} // namespace

QString convertLinePair(QStringView chordLine, QStringView lyricLine)
{
    QString chordStorage, lyricStorage;
    const QStringView chords = asColumns(chordLine, true, chordStorage);
    const QStringView lyrics = asColumns(lyricLine, false, lyricStorage);
    QString out;
    out.reserve(lyrics.size() + chords.size() + 8);
    qsizetype from = 0; // first lyric column not yet copied
    qsizetype last = 0; // column of the most recent chord
    qsizetype i = 0;
    for (;;) {
        while (i < chords.size() && chords.at(i) == QLatin1Char(' '))
            ++i;
        if (i >= chords.size()) {
            out += lyricSpan(lyrics, last, lyrics.size());
            return out;
        }
        const qsizetype k = i;
        out += lyricSpan(lyrics, from, k);
        while (i < chords.size() && chords.at(i) != QLatin1Char(' '))
            ++i;
        out += QChar(markup::ChordOpen);
        out += chords.mid(k, i - k);
        out += QChar(markup::ChordClose);
        last = k;
        if (i >= chords.size()) {
            out += lyricSpan(lyrics, k, lyrics.size());
            return out;
        }
        from = k;
    }
}

bool isLabelLine(QStringView line)
{
    QString storage;
    const QStringView t = asColumns(line, true, storage).trimmed();
    constexpr qsizetype kLongestLabel = 40;
    if (t.size() < 2 || t.size() > kLongestLabel ||
        std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }))
        return false;
    if (t.endsWith(QLatin1Char(':')))
        return true;
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) &&
           t.count(QLatin1Char('[')) == 1 && t.count(QLatin1Char(']')) == 1;
}

Conversion convert(const QString& source)
{
    Conversion result;
    // The song document takes U+FDD0 and U+FDD1 as frame marks: they would turn
    // into line ends, so a text holding one is refused rather than changed.
    for (const QChar c : source)
        if (c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1) {
            result.ok = false;
            result.error = trc("ImportText",
                               "The text holds the character U+%1, which cannot stand in a song.")
                               .arg(QString::number(c.unicode(), 16).toUpper());
            return result;
        }
    result.text.reserve(source.size() + source.size() / 8);
    qsizetype pos = 0;
    qsizetype lines = 0;
    auto addLabel = [&](QStringView label) {
        result.text += label.trimmed();
        result.text += QLatin1Char('\n');
        result.labelLines.push_back(lines++);
    };
    while (pos < source.size()) {
        const QStringView chords = readLine(source, pos);
        // A heading such as "Verse 1:" or "[Chorus]" stands on a line of its own;
        // the chord line of the stanza follows it.
        if (isLabelLine(chords)) {
            addLabel(chords);
            continue;
        }
        const QStringView lyrics = pos < source.size() ? readLine(source, pos) : QStringView();
        if (chords.trimmed().isEmpty() && isLabelLine(lyrics)) {
            // The empty line before a heading parts it from the stanza above.
            result.text += QLatin1Char('\n');
            ++lines;
            addLabel(lyrics);
            continue;
        }
        if (chords.size() > kMaxChordLine) {
            result.ok = false;
            result.error = conversionErrorMessage();
            return result;
        }
        result.text += convertLinePair(chords, lyrics);
        result.text += QLatin1Char('\n');
        ++lines;
    }
    return result;
}

void fillDocument(QTextDocument* doc, const QString& converted, const SbFont& font,
                  const std::vector<qsizetype>& italicLines)
{
    // A new song starts without undo history; recording the building steps would
    // only cost time and memory.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    const QTextCharFormat lyricFormat = songFontFormat(font);
    QTextCharFormat chordFormat = lyricFormat;
    chordFormat.setForeground(colorFromBgr(markup::ChordMarkerColor));

    // Runs go in with their colours, so no second pass over the document is needed:
    // lyrics in the song font, each chord marker red from its opening character
    // through its closing one (to the end when it is not closed).
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.setBlockCharFormat(lyricFormat);
    const QStringView text(converted);
    qsizetype k = 0;
    while (k < text.size()) {
        const qsizetype open = text.indexOf(QChar(markup::ChordOpen), k);
        const qsizetype lyricEnd = open < 0 ? text.size() : open;
        if (lyricEnd > k)
            cursor.insertText(text.mid(k, lyricEnd - k).toString(), lyricFormat);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QChar(markup::ChordClose), open + 1);
        const qsizetype end = close < 0 ? text.size() : close + 1;
        cursor.insertText(text.mid(open, end - open).toString(), chordFormat);
        k = end;
    }
    QTextCharFormat italic;
    italic.setFontItalic(true);
    for (const qsizetype line : italicLines) {
        const QTextBlock block = doc->findBlockByNumber(int(line));
        if (!block.isValid() || block.length() <= 1)
            continue;
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(italic);
    }
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
}

} // namespace importtext
