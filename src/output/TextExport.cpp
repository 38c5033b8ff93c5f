#include "TextExport.h"

#include "base/Translate.h"
#include "chords/ChordDisplay.h"
#include "chords/MarkerChars.h"
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/SaveFile.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QTextDocument>
#include <algorithm>

namespace textexport {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A line end in a song's plain text: '\n', "\r\n" or a lone '\r'. Returns its length
// at position k, 0 when there is none.
int lineEndAt(const QString& text, qsizetype k)
{
    const QChar c = text.at(k);
    if (c == QLatin1Char('\n'))
        return 1;
    if (c == QLatin1Char('\r'))
        return (k + 1 < text.size() && text.at(k + 1) == QLatin1Char('\n')) ? 2 : 1;
    return 0;
}

void padTo(QString& line, qsizetype length)
{
    if (line.size() < length)
        line.append(QString(length - line.size(), QLatin1Char(' ')));
}

// One song line pair for chord mode.
struct LinePair
{
    QString chords;
    QString lyrics;

    void addChord(const QString& name)
    {
        padTo(chords, lyrics.size());
        padTo(lyrics, chords.size());
        chords += name;
        chords += QLatin1Char(' ');
    }
    void flushInto(QString& out)
    {
        out += chords + kCrLf + lyrics + kCrLf;
        chords.clear();
        lyrics.clear();
    }
};

// Writes each character of text that Windows-1252 lacks as one '?' (a character
// outside the basic plane too) and adds the description of each such character to
// found, once each, in order of first appearance.
QString replaceUnencodable(const QString& text, QStringList* found)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (win1252::byteFor(c.unicode()) >= 0) {
            if (!out.isNull())
                out += c;
            continue;
        }
        if (out.isNull())
            out = text.left(i);
        const qsizetype length =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString description = win1252::describeUnencodable(text.mid(i, length));
        if (!found->contains(description))
            found->append(description);
        out += QLatin1Char('?');
        i += length - 1;
    }
    return out.isNull() ? text : out;
}

QString replacedWarning(const QString& what, const QString& description)
{
    return trc("TextExport", "%1 holds %2, which a Windows-1252 text document cannot hold; it is "
                             "written as \"?\".")
        .arg(what, description);
}

// step is called before each character; returning false stops the conversion.
QString convertBody(const QString& text, Mode mode, const ChordDisplay& display,
                    const std::function<bool(qsizetype)>& step)
{
    const bool useChords = mode == Mode::ChordsOverLyrics;
    QString out;
    // Chords are read in the key of the layout marker in force (the song's first one
    // before any).
    int key = chorddisplay::DefaultKey;
    if (useChords) {
        const qsizetype open = text.indexOf(QChar(markup::LayoutOpen));
        if (open >= 0 && chorddisplay::keyIndexOfField(text.mid(open + 1, 2)) >= 0)
            key = chorddisplay::keyIndexOfField(text.mid(open + 1, 2));
    }
    LinePair pair;
    qsizetype k = 0;
    while (k < text.size()) {
        if (step && !step(k))
            return out;
        const char16_t c = text.at(k).unicode();
        if (c == markup::LayoutOpen || (c == markup::ChordOpen && !useChords)) {
            const qsizetype end =
                markup::spanTo(text, k + 1, markup::LayoutClose, markup::ChordClose);
            if (useChords && c == markup::LayoutOpen) {
                const int found = chorddisplay::keyIndexOfField(text.mid(k + 1, 2));
                if (found >= 0)
                    key = found;
            }
            k = std::min(end + 1, text.size());
            continue;
        }
        if (c == markup::ChordOpen) {
            const qsizetype end = text.indexOf(QChar(markup::ChordClose), k + 1);
            if (end < 0)
                break; // an unclosed chord marker runs to the end of the text
            // A marker that spans a line end (mismatched markers) keeps it, written as
            // CR LF like every other line end of the document.
            QString name = text.mid(k + 1, end - k - 1);
            name.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                .replace(QLatin1Char('\r'), QLatin1Char('\n'));
            const ShownChord shown = chorddisplay::showChord(name, key, display);
            name = shown.sounding.isEmpty()
                       ? shown.text
                       : shown.text + QLatin1Char('(') + shown.sounding + QLatin1Char(')');
            pair.addChord(name.replace(QLatin1Char('\n'), kCrLf));
            k = end + 1;
            continue;
        }
        const int lineEnd = lineEndAt(text, k);
        if (useChords && (lineEnd > 0 || c == markup::PageBreak)) {
            pair.flushInto(out);
            k += c == markup::PageBreak ? 1 : lineEnd;
            if (c == markup::PageBreak && k < text.size())
                k += lineEndAt(text, k);
            continue;
        }
        if (lineEnd > 0) {
            out += kCrLf;
            k += lineEnd;
            continue;
        }
        (useChords ? pair.lyrics : out) += QChar(c);
        ++k;
    }
    if (!pair.chords.isEmpty() || !pair.lyrics.isEmpty())
        pair.flushInto(out);
    return out;
}

} // namespace

QString documentPlainText(const QTextDocument& doc)
{
    return markup::plainText(&doc);
}

// The words are read straight from the RTF, without a document: a long song then
// takes a few times its size, not the tens of times a document takes.
Result<QString> committedSongText(const SbSong& song)
{
    QByteArray bytes;
    if (!song.TextStore().toBytes(bytes))
        bytes = win1252::fromUnicode(song.Text());
    return rtf::readCheckedPlainText(bytes);
}

QString convertSongBody(const QString& text, Mode mode, const ChordDisplay& display)
{
    return convertBody(text, mode, display, {});
}

Result<Text> exportProjectText(const SbProject& project, Mode mode, const SongTextSource& source,
                               const ProgressCallback& progress, const ChordDisplay& display)
{
    Text r;
    // Names each character the code page lacks, once per part, with what holds it.
    auto noteLacking = [&](const QString& text, const QString& what, const QString& where) {
        QStringList found;
        replaceUnencodable(text, &found);
        for (const QString& description : found) {
            r.lacking << replacedWarning(what, description);
            r.lackingCharacters.push_back({where, description});
        }
    };
    QString doc = QStringLiteral("Document exported from the Cantorelle songbook '") +
                  project.Title() + QStringLiteral("'.") + kCrLf +
                  QStringLiteral("Cantorelle, the songbook editor by Zelvo Software.") + kCrLf +
                  kCrLf;
    noteLacking(doc, trc("TextExport", "The songbook title"), trc("TextExport", "Songbook title"));
    const QString& footer = project.tFooterText;
    noteLacking(footer, trc("TextExport", "The footer text"), trc("TextExport", "Footer text"));

    const auto& songs = project.Songs();
    for (size_t i = 0; i < songs.size(); ++i) {
        const SbSong& song = *songs[i];
        Result<QString> read = source(song);
        if (!read)
            return Failure{trc("TextExport", "The song '%1' could not be read: %2")
                               .arg(song.Title(), read.error())};
        const QString plain = std::move(read).value();

        bool cancelled = false;
        auto step = [&](qsizetype k) {
            if (progress && !progress(int(i), int(k), int(plain.size())))
                cancelled = true;
            return !cancelled;
        };
        QString part =
            QString::number(song.SongIndex()) + QStringLiteral(".  ") + song.Title() + kCrLf;
        const ChordDisplay songDisplay = display.forSong(song.Capo());
        if (mode == Mode::ChordsOverLyrics && songDisplay.capoFret() > 0)
            part += QStringLiteral("Capo %1").arg(songDisplay.capoFret()) + kCrLf;
        part += convertBody(plain, mode, songDisplay, step);
        if (cancelled) {
            Text stopped;
            stopped.cancelled = true;
            return stopped;
        }
        part += kCrLf + kCrLf + song.Copyright() + kCrLf;
        noteLacking(part, trc("TextExport", "The song '%1'").arg(song.Title()),
                    trc("TextExport", "Song '%1'").arg(song.Title()));
        doc += part;
        doc += footer + kCrLf + kCrLf + kCrLf;
    }
    doc += kCrLf;
    r.text = std::move(doc);
    return r;
}

QByteArray encode(const QString& text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    QStringList found;
    return win1252::fromUnicode(replaceUnencodable(text, &found));
}

Result<Outcome> exportProject(const SbProject& project, Mode mode, const SongTextSource& source,
                              const ProgressCallback& progress, Encoding encoding,
                              const ChordDisplay& display)
{
    Result<Text> text = exportProjectText(project, mode, source, progress, display);
    if (!text)
        return Failure{text.error()};
    Outcome r;
    r.cancelled = text->cancelled;
    if (r.cancelled)
        return r;
    r.bytes = encode(text->text, encoding);
    if (encoding == Encoding::Windows1252)
        r.warnings = std::move(text->lacking);
    return r;
}

Result<void> writeDocument(const QString& path, const QByteArray& bytes)
{
    return SaveFile::write(path, bytes);
}

} // namespace textexport
