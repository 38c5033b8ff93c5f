/*
 * Reads a song written as plain text with @ directives, # comments and chord lines over lyric
 * lines, and builds the song document from it. parse goes through the lines once, with a Parser
 * carrying the alignment, the indent and any waiting layout marker from line to line, and gives a
 * Song or the first mistake with its line number. fillDocument then sets the paragraphs in the
 * given font and colours the markers once all the text is in.
 */
#include "SongSource.h"

#include "base/Translate.h"
#include "base/Units.h"
#include "chords/Markup.h"
#include "model/SbFont.h"
#include "tools/ImportText.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace songsource {
namespace {

// Key fields of layout markers: the letter, then "b" for a flat key or a blank.
const QStringList kKeys = {QStringLiteral("C"),  QStringLiteral("Db"), QStringLiteral("D"),
                           QStringLiteral("Eb"), QStringLiteral("E"),  QStringLiteral("F"),
                           QStringLiteral("Gb"), QStringLiteral("G"),  QStringLiteral("Ab"),
                           QStringLiteral("A"),  QStringLiteral("Bb"), QStringLiteral("B")};

// The whole word must fit: a root, any run of qualities, numbers and brackets, then an optional
// bass note. "F#m7" and "D/F#" match, as does "C7#9", where the sharp counts because a digit
// follows. "Amen" fails at the "e".
bool isChordName(QStringView word)
{
    static const QRegularExpression chord(
        QStringLiteral("^[A-G][#b]?(maj|min|m|dim|aug|sus|add|M|\\+|[0-9]|[#b](?=[0-9])|\\(|\\))*(/"
                       "[A-G][#b]?)?$"));
    return chord.match(word).hasMatch();
}

struct Parser
{
    // Held by reference, so the caller's function must outlive the parser.
    const std::function<bool(const QString&)>& layoutExists;
    Song song;
    QString error; // "line N: ..." after a mistake
    Qt::Alignment alignment = Qt::AlignLeft;
    int indent = 0;
    QString pendingMarker; // a layout marker waiting for the next line
    int lineNo = 0;

    bool fail(const QString& message)
    {
        error = trc("SongSource", "line %1: %2").arg(lineNo).arg(message);
        return false;
    }

    // Takes the alignment and indent in force at this point; both stay until another directive
    // changes them, while the waiting marker is used up by this one paragraph.
    void addParagraph(const QString& text)
    {
        song.paragraphs.push_back({pendingMarker + text, alignment, indent});
        pendingMarker.clear();
    }

    bool directive(const QString& line)
    {
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // For "@indent 720" the blank is at 7, so the name is the 6 characters after the @.
        // Without a blank, -1 takes the rest of the line.
        const QString name = line.mid(1, space < 0 ? -1 : space - 1);
        const QString arg = space < 0 ? QString() : line.mid(space + 1).trimmed();
        if (name == QLatin1String("title"))
            song.title = arg;
        else if (name == QLatin1String("copyright"))
            song.copyright = arg;
        else if (name == QLatin1String("center"))
            alignment = Qt::AlignHCenter;
        else if (name == QLatin1String("left"))
            alignment = Qt::AlignLeft;
        else if (name == QLatin1String("pagebreak"))
            addParagraph(QString(QChar(markup::PageBreak)));
        else if (name == QLatin1String("indent")) {
            bool ok = false;
            indent = arg.toInt(&ok);
            if (!ok || indent < 0 || indent > 14400)
                return fail(trc("SongSource", "@indent takes a number of twips from 0 to 14400"));
        } else if (name == QLatin1String("key")) {
            // "Db My Layout" splits at 2 into the key "Db" and the layout "My Layout". With no
            // blank, left(-1) returns the whole argument and the empty layout is refused below.
            const qsizetype split = arg.indexOf(QLatin1Char(' '));
            const QString key = arg.left(split);
            const QString layout = split < 0 ? QString() : arg.mid(split + 1).trimmed();
            if (!kKeys.contains(key) || layout.isEmpty())
                return fail(
                    trc("SongSource", "@key takes a key (C, Db, D, ... B) and a layout title"));
            if (!layoutExists(layout))
                return fail(trc("SongSource", "the songbook has no layout '%1'").arg(layout));
            // The key field is padded to two characters, so "C" is followed by two blanks and "Db"
            // by one. Appending lets several @key lines gather before the same paragraph.
            pendingMarker += QChar(markup::LayoutOpen) + key.leftJustified(2, QLatin1Char(' ')) +
                             QLatin1Char(' ') + layout + QChar(markup::LayoutClose);
        } else
            return fail(trc("SongSource", "unknown directive @%1").arg(name));
        return true;
    }
};

bool isDirective(QStringView line)
{
    return line.startsWith(QLatin1Char('@'));
}

} // namespace

// Words are parted by plain blanks only, so a tab between two chords makes one word that is no
// chord name. An empty line has no words and is not a chord line. A line holding just "A" is one.
bool isChordLine(QStringView line)
{
    bool any = false;
    for (QStringView word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!isChordName(word))
            return false;
        any = true;
    }
    return any;
}

Result<Song> parse(const QString& source, const std::function<bool(const QString&)>& layoutExists)
{
    Parser p{layoutExists, {}, {}, Qt::AlignLeft, 0, {}, 0};
    QString normalized = source;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The last line end closes a line rather than opening an empty one; further ones remain as
    // empty paragraphs.
    if (normalized.endsWith(QLatin1Char('\n')))
        normalized.chop(1);
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        p.lineNo = int(i + 1);
        const QString& line = lines[i];
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (isDirective(line)) {
            if (!p.directive(line))
                return Failure{p.error};
            continue;
        }
        if (isChordLine(line)) {
            // The next line is taken as lyrics only if it is not empty, a directive, a comment or
            // another chord line. Otherwise the chords become a paragraph of markers alone.
            const bool lyricsBelow =
                i + 1 < lines.size() && !lines[i + 1].isEmpty() && !isDirective(lines[i + 1]) &&
                !lines[i + 1].startsWith(QLatin1Char('#')) && !isChordLine(lines[i + 1]);
            p.addParagraph(importtext::convertLinePair(line, lyricsBelow ? QStringView(lines[i + 1])
                                                                         : QStringView()));
            // The lyric line is already used; without this step it would come in a second time as
            // its own paragraph.
            if (lyricsBelow)
                ++i;
            continue;
        }
        p.addParagraph(line);
    }
    // A @key with no line after it still gets a paragraph, or its marker would be lost.
    if (!p.pendingMarker.isEmpty())
        p.addParagraph(QString());
    if (p.song.title.isEmpty()) {
        // A missing title shows only at the end, so the error names the last line.
        p.lineNo = int(lines.size());
        p.fail(trc("SongSource", "the song has no @title"));
        return Failure{p.error};
    }
    return std::move(p.song);
}

void fillDocument(QTextDocument* doc, const Song& song, const SbFont& font)
{
    doc->clear();
    const QTextCharFormat format = importtext::songFontFormat(font);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (size_t i = 0; i < song.paragraphs.size(); ++i) {
        const Paragraph& para = song.paragraphs[i];
        QTextBlockFormat block;
        block.setAlignment(para.alignment);
        // Block margins count pixels at 96 per inch, 15 twips each, as the RTF
        // reader and writer and the song sheet layout take them.
        block.setLeftMargin(para.indentTwips / double(units::TwipsPerPixel));
        // A cleared document still has one empty block. The first paragraph takes it over, since
        // inserting a block would leave an empty line on top.
        if (i == 0) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(format);
        } else
            cursor.insertBlock(block, format);
        cursor.insertText(para.text, format);
    }
    cursor.endEditBlock();
    markup::colorMarkers(doc);
}

} // namespace songsource
