/*
 * Turns parsed songs into formatted text and reads paragraph styles back from a document. A Song
 * becomes text in one of two ways: fillDocument builds a QTextDocument through a cursor, while
 * songRtf feeds the same paragraphs and runs straight to an RTF writer. Both take their colours
 * from formatsFor and split lines at markers by the same rule, so a change to one way has to be
 * made in the other too. paragraphStyles goes the opposite way, giving the indent, italic and
 * fixed-pitch state of each block.
 */
#include "ChordPro.h"

#include "ImportText.h"
#include "base/Units.h"
#include "chords/MarkerChars.h"
#include "editor/Rtf.h"
#include "editor/RtfWriter.h"
#include "model/BgrColor.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace chordpro {
namespace {

// Documents hold indents in pixels at 96 per inch: 15 twips each.
constexpr double kTwipsPerPixel = units::TwipsPerPixel;

// The three formats one line of text can need. They differ only in their foreground, so a marker
// in an italic or Courier New line keeps that line's font.
struct Formats
{
    QTextCharFormat lyrics;
    QTextCharFormat chord;
    QTextCharFormat layout;
};

Formats formatsFor(const QTextCharFormat& base)
{
    Formats f{base, base, base};
    f.chord.setForeground(colorFromBgr(markup::ChordMarkerColor));
    f.layout.setForeground(colorFromBgr(markup::LayoutMarkerColor));
    return f;
}

// Inserts one line's text: lyrics in the line's format, each marker from its opening
// character through its closing one in the marker's colour.
void insertLine(QTextCursor& cursor, QStringView text, const Formats& f)
{
    qsizetype k = 0;
    while (k < text.size()) {
        qsizetype open = k;
        while (open < text.size() && text[open] != markup::ChordOpen &&
               text[open] != markup::LayoutOpen)
            ++open;
        if (open > k)
            cursor.insertText(text.mid(k, open - k).toString(), f.lyrics);
        if (open >= text.size())
            break;
        const bool chord = text[open] == markup::ChordOpen;
        // Only the closing character of the same kind ends a marker, so an opening character of
        // the other kind inside it stays part of it. With an opening at 3 and its closing at 6,
        // end is 7: characters 3 to 6 are coloured and the next run starts at 7. Without a closing
        // character the marker runs to the end of the line.
        const qsizetype close =
            text.indexOf(QChar(chord ? markup::ChordClose : markup::LayoutClose), open + 1);
        const qsizetype end = close < 0 ? text.size() : close + 1;
        cursor.insertText(text.mid(open, end - open).toString(), chord ? f.chord : f.layout);
        k = end;
    }
}

// Tab lines come in as Courier New; a song may also use another fixed-pitch family.
bool isFixedPitch(const QTextCharFormat& f)
{
    if (f.fontFixedPitch())
        return true;
    const QStringList families = f.fontFamilies().toStringList();
    if (families.isEmpty())
        return false;
    // Only the first family counts; the later ones are fallbacks.
    const QString& family = families.front();
    return family.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive) ||
           family.contains(QLatin1String("Mono"), Qt::CaseInsensitive);
}

} // namespace

// Gives one entry per block in document order, empty blocks included, so that an index into the
// result is also a paragraph number.
std::vector<ParagraphStyle> paragraphStyles(const QTextDocument* doc)
{
    std::vector<ParagraphStyle> styles;
    styles.reserve(size_t(doc->blockCount()));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        ParagraphStyle s;
        s.indented = b.blockFormat().leftMargin() > 0;
        // Both flags start true and one differing fragment clears them, so a paragraph counts as
        // italic or monospace only when all its text is. An empty paragraph would pass both tests,
        // which is why any is needed.
        bool any = false;
        bool italic = true;
        bool mono = true;
        for (auto it = b.begin(); !it.atEnd() && (italic || mono); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            any = true;
            const QTextCharFormat format = f.charFormat();
            italic = italic && format.fontItalic();
            mono = mono && isFixedPitch(format);
        }
        s.italic = any && italic;
        s.monospace = any && mono;
        styles.push_back(s);
    }
    return styles;
}

void fillDocument(QTextDocument* doc, const Song& song, const SbFont& songFont)
{
    // A new song starts without undo history.
    const bool undo = doc->isUndoRedoEnabled();
    // Turned off before the clear and put back after the last line, so that neither leaves an undo
    // step.
    doc->setUndoRedoEnabled(false);
    doc->clear();
    const QTextCharFormat base = importtext::songFontFormat(songFont);
    QTextCharFormat italic = base;
    italic.setFontItalic(true);
    QTextCharFormat mono = base;
    mono.setFontFamilies({QStringLiteral("Courier New")});
    const Formats plainFormats = formatsFor(base);
    const Formats italicFormats = formatsFor(italic);
    const Formats monoFormats = formatsFor(mono);

    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // A song without lines never enters the loop; its single empty block gets the song font from
    // here.
    cursor.setBlockCharFormat(base);
    bool first = true;
    for (const Line& line : song.lines) {
        QTextBlockFormat block;
        // The divisor is a double, so fractions of a pixel are kept: 720 twips give 48 pixels, 100
        // give about 6.67.
        block.setLeftMargin(line.indentTwips / kTwipsPerPixel);
        // Monospace wins when a line is both, and its italic is then dropped; songRtf chooses in
        // the same order.
        const Formats& f = line.monospace ? monoFormats
                           : line.italic  ? italicFormats
                                          : plainFormats;
        // A cleared document already has one block, which the first line takes over. Inserting a
        // block for it too would leave an empty paragraph at the top.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block, f.lyrics);
        cursor.setBlockCharFormat(f.lyrics);
        first = false;
        insertLine(cursor, line.text, f);
    }
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
}

namespace {

// The same runs as insertLine, given to the RTF writer. handles: lyrics, chord, layout.
void writeLine(rtf::RtfWriter& w, QStringView text, const int (&handles)[3])
{
    qsizetype k = 0;
    while (k < text.size()) {
        qsizetype open = k;
        while (open < text.size() && text[open] != markup::ChordOpen &&
               text[open] != markup::LayoutOpen)
            ++open;
        w.run(handles[0], text.mid(k, open - k));
        if (open >= text.size())
            break;
        const bool chord = text[open] == markup::ChordOpen;
        const qsizetype close =
            text.indexOf(QChar(chord ? markup::ChordClose : markup::LayoutClose), open + 1);
        const qsizetype end = close < 0 ? text.size() : close + 1;
        w.run(handles[chord ? 1 : 2], text.mid(open, end - open));
        k = end;
    }
}

} // namespace

// Gives the RTF of the document fillDocument would make, without building that document in the
// usual case.
QByteArray songRtf(const Song& song, const SbFont& songFont)
{
    // A paragraph separator inside a line would start a new paragraph of a document;
    // such a rare song goes the long way, so that both ways always agree.
    for (const Line& line : song.lines)
        if (line.text.contains(QChar::ParagraphSeparator)) {
            QTextDocument doc;
            fillDocument(&doc, song, songFont);
            return rtf::write(&doc);
        }
    const QTextCharFormat base = importtext::songFontFormat(songFont);
    QTextCharFormat italic = base;
    italic.setFontItalic(true);
    QTextCharFormat mono = base;
    mono.setFontFamilies({QStringLiteral("Courier New")});
    rtf::RtfWriter w;
    int handles[3][3]; // plain, italic, mono: lyrics, chord, layout
    const QTextCharFormat* bases[3] = {&base, &italic, &mono};
    for (int i = 0; i < 3; ++i) {
        const Formats f = formatsFor(*bases[i]);
        // The order lyrics, chord, layout is what writeLine indexes by: handles[2][1] is a chord
        // in a Courier New line.
        handles[i][0] = w.addFormat(f.lyrics);
        handles[i][1] = w.addFormat(f.chord);
        handles[i][2] = w.addFormat(f.layout);
    }
    // An empty document still has one block, so an empty song is written as one empty paragraph in
    // the song font.
    if (song.lines.empty()) {
        w.beginParagraph(QTextBlockFormat());
        w.endParagraph(handles[0][0]);
    }
    // Lines come in runs of one indent: each run's format is made once.
    QTextBlockFormat block;
    // Differs from an indent of 0, so a first line without indent also gets its format made.
    int blockTwips = -1;
    for (const Line& line : song.lines) {
        if (line.indentTwips != blockTwips) {
            block = QTextBlockFormat();
            block.setLeftMargin(line.indentTwips / kTwipsPerPixel);
            blockTwips = line.indentTwips;
        }
        const int(&h)[3] = handles[line.monospace ? 2 : line.italic ? 1 : 0];
        w.beginParagraph(block);
        writeLine(w, line.text, h);
        // The paragraph end takes the line's lyrics format, as setBlockCharFormat does in
        // fillDocument, so an empty line has a font too.
        w.endParagraph(h[0]);
    }
    return w.finish();
}

} // namespace chordpro
