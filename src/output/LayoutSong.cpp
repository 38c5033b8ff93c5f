// Song sheet layout: turns a song's text into lines of single-character lyric runs
// with the chord names placed above them, wrapped to the printable width and split
// into pages. Every character is measured on the surface that will draw it.
#include "SongLayout.h"

#include "DrawingSurface.h"
#include "RenderSong.h"
#include "SongText.h"
#include "base/Translate.h"
#include "base/Units.h"
#include "chords/ChordDisplay.h"
#include "chords/MarkerChars.h"
#include "editor/Rtf.h"
#include "model/BookPage.h"
#include "model/SbProject.h"

#include <QTextDocument>
#include <algorithm>
#include <optional>

QString songErrorMessage()
{
    return trc("LayoutSong",
               "An unexpected error occurred while processing the song.  The song may have "
               "become corrupted, or you may have mismatched chord markers.\r\n"
               "Please review the song, then try again.");
}

namespace {

// Slots 0 to 256 of a line.
constexpr size_t MaxRunsPerLine = 257;
constexpr size_t MaxChordsPerLine = 257;

bool isAsciiLetter(QStringView text)
{
    if (text.size() != 1)
        return false;
    const char16_t c = text.at(0).unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

class SongLayouter
{
public:
    SongLayouter(SongLayout& out, const SongText& text, DrawingSurface& surface,
                 const SbFont& chordFont, float firstLineTop, int firstKey)
        : m_out(out), m_text(text), m_surface(surface), m_chordFont(chordFont), m_y(firstLineTop),
          m_firstLineTop(firstLineTop), m_key(firstKey)
    {
    }

    // False when the song cannot be laid out; the lines so far stay in the layout.
    bool run()
    {
        while (m_pos < m_text.length()) {
            if (!layoutParagraph()) {
                // The lines placed so far are kept and shown, so the pages they reached
                // count: a preview frames every one of them.
                m_out.lastPage = m_page;
                return false;
            }
        }
        if (m_out.lines.empty())
            return true; // an empty song: nothing below the title
        LayoutLine& last = m_out.lines.back();
        if (m_y + m_out.chordRowHeight + last.maxHeight + m_out.lineGap > m_out.availableHeight)
            moveToNextPage(last);
        // The song ends on the page of its last line: a page break that nothing
        // follows opens no page, in the preview as on paper.
        m_out.lastPage = last.page;
        if (m_out.keepStanzas)
            keepStanzasTogether();
        alignLines();
        return true;
    }

private:
    float textEnd(const LayoutLine& l) const
    {
        return l.runs.empty() ? m_indent : l.runs.back().x + l.runs.back().width;
    }
    float chordEnd(const LayoutLine& l) const
    {
        return l.chords.empty() ? m_indent : l.chords.back().x + l.chords.back().width;
    }
    static float lastChordX(const LayoutLine& l)
    {
        return l.chords.empty() ? 0 : l.chords.back().x;
    }

    bool layoutParagraph()
    {
        const QString& t = m_text.text();
        const int start = m_pos;
        const SongText::Paragraph& para = m_text.paragraphAt(start);
        m_alignment = para.alignment;
        m_indent = para.indent;
        startLine();
        m_out.lines.back().startsParagraph = true;
        int end = int(t.indexOf(QLatin1Char('\n'), start));
        if (end < 0)
            end = m_text.length();
        for (int k = start; k <= end;) {
            const QChar c = k < m_text.length() ? t.at(k) : QChar();
            if (k < end && c == QChar(markup::LayoutOpen)) {
                const int close = int(t.indexOf(QChar(markup::LayoutClose), k + 1));
                if (close < 0)
                    return false;
                const int key = chorddisplay::keyIndexOfField(t.mid(k + 1, 2));
                if (key >= 0)
                    m_key = key;
                k = close + 1;
            } else if (k < end && c == QChar(markup::ChordOpen)) {
                const int close = int(t.indexOf(QChar(markup::ChordClose), k + 1));
                if (close < 0 || !placeChord(t.mid(k + 1, close - k - 1)))
                    return false;
                k = close + 1;
            } else if (k == end) {
                if (!addLyricRun(k, k < m_text.length() ? QStringView(u"\r") : QStringView(), true))
                    return false;
                ++k;
            } else {
                // A character outside the basic plane is one run, not two halves.
                const int len =
                    c.isHighSurrogate() && k + 1 < end && t.at(k + 1).isLowSurrogate() ? 2 : 1;
                if (!addLyricRun(k, QStringView(t).mid(k, len), false))
                    return false;
                k += len;
            }
        }
        m_pos = end + 1;
        return true;
    }

    bool addLyricRun(int pos, QStringView text, bool paragraphEnd)
    {
        if (text.size() == 1 && text.at(0) == QChar(markup::PageBreak)) {
            startLine();
            m_out.lines.back().pageBreak = true;
            startPage();
            return true;
        }
        LayoutLine& line = m_out.lines.back();
        if (line.runs.size() >= MaxRunsPerLine)
            return false;
        if (!paragraphEnd)
            followPageBreak(line);
        LyricRun run;
        run.length = uint8_t(std::min<qsizetype>(text.size(), 2));
        for (int i = 0; i < run.length; ++i)
            run.chars[i] = text[i].unicode();
        run.x = textEnd(line);
        if (!m_out.noChords && lastChordX(line) > run.x)
            run.x = lastChordX(line);
        run.font = m_text.fontIndexAt(pos);
        if (run.font != m_fontOnSurface) { // the surface still holds it otherwise
            SetFont(m_text.fonts()[size_t(run.font)], m_surface);
            m_fontOnSurface = run.font;
        }
        run.width = paragraphEnd ? 0 : m_surface.textWidth(text);
        run.height = float(m_surface.fontPixelHeight()) * m_surface.twipsPerPixelY();
        run.descent = float(m_surface.fontPixelDescent()) * m_surface.twipsPerPixelY();
        line.maxHeight = std::max(line.maxHeight, run.height);
        line.maxDescent = std::max(line.maxDescent, run.descent);
        line.runs.push_back(std::move(run));
        wrapLine();
        return true;
    }

    bool placeChord(const QString& name)
    {
        LayoutLine& line = m_out.lines.back();
        if (line.chords.size() >= MaxChordsPerLine)
            return false;
        followPageBreak(line);
        const float t = textEnd(line);
        const float e = chordEnd(line);
        ChordPlacement chord;
        ShownChord shown = chorddisplay::showChord(name, m_key, m_out.display);
        chord.name = std::move(shown.text);
        chord.sounding = std::move(shown.sounding);
        if (e < t)
            chord.x = t;
        else if (e > m_indent)
            chord.x = e + m_out.chordSpace;
        else
            chord.x = m_indent;
        SetFont(m_chordFont, m_surface);
        m_fontOnSurface = -1;
        chord.nameWidth = m_surface.textWidth(chord.name);
        chord.width = chord.nameWidth;
        if (!chord.sounding.isEmpty()) {
            m_surface.setFontSize(m_surface.fontSize() * SoundingChordScale);
            chord.width += SoundingChordGap + m_surface.textWidth(chord.sounding);
        }
        line.chords.push_back(std::move(chord));
        wrapLine();
        return true;
    }

    void wrapLine()
    {
        const size_t li = m_out.lines.size() - 1;
        {
            LayoutLine& line = m_out.lines[li];
            const float w = m_out.printableWidth;
            if (textEnd(line) < w && chordEnd(line) < w) {
                line.extent = textEnd(line);
                return;
            }
        }
        size_t b = m_out.lines[li].runs.size();
        for (size_t i = b; i-- > 0;) {
            const LyricRun& r = m_out.lines[li].runs[i];
            if (!isAsciiLetter(r.text()) && r.x + r.width <= m_out.printableWidth) {
                b = i;
                break;
            }
        }
        if (b == m_out.lines[li].runs.size())
            b = cutBeforeMargin(m_out.lines[li]);
        if (b == m_out.lines[li].runs.size())
            return; // no break run: the line reaches past the margin for now
        const float extent = m_out.lines[li].runs[b].x + m_out.lines[li].runs[b].width;
        m_out.lines[li].extent = extent;
        startLine();
        LayoutLine& from = m_out.lines[li];
        LayoutLine& to = m_out.lines.back();
        for (size_t i = b + 1; i < from.runs.size(); ++i) {
            LyricRun r = std::move(from.runs[i]);
            r.x = r.x - extent + m_indent;
            to.runs.push_back(std::move(r));
        }
        from.runs.resize(b + 1);
        size_t firstChord = from.chords.size();
        for (size_t i = 0; i < from.chords.size(); ++i)
            if (!(from.chords[i].x < extent)) {
                firstChord = i;
                break;
            }
        for (size_t i = firstChord; i < from.chords.size(); ++i) {
            ChordPlacement c = std::move(from.chords[i]);
            c.x = c.x - extent + m_indent;
            to.chords.push_back(std::move(c));
        }
        from.chords.resize(firstChord);
    }

    // A word wider than the line has no place to break: rather than let its letters
    // run off the paper, the line ends after the last run that still fits when the
    // lyrics pass the margin. Returns that run's index, or the number of runs when
    // the lyrics fit (the chords alone pass the margin) or no run fits.
    size_t cutBeforeMargin(const LayoutLine& line) const
    {
        const size_t n = line.runs.size();
        if (n < 2 || textEnd(line) <= m_out.printableWidth)
            return n;
        for (size_t i = n - 1; i-- > 0;)
            if (line.runs[i].x + line.runs[i].width <= m_out.printableWidth)
                return i;
        return n;
    }

    void moveToNextPage(LayoutLine& line)
    {
        line.page = m_page + 1;
        line.chordY = 0;
        line.textY = m_out.chordRowHeight;
        ++m_page;
    }

    // The line a page break begins stays on the old page while it holds nothing to
    // see (a page break on a line of its own); the first lyric or chord after the
    // break takes it to the top of the new page, so that what follows a page break
    // is printed on the next page.
    void followPageBreak(LayoutLine& line) const
    {
        if (!line.pageBreak || line.page == m_page)
            return;
        line.page = m_page;
        line.chordY = m_y;
        line.textY = m_y + m_out.chordRowHeight;
    }

    void startLine()
    {
        // The line before the last is finished: a long song keeps millions of runs,
        // so it gives back the room its vectors grew into.
        if (m_out.lines.size() >= 2)
            releaseSpareRoom(m_out.lines[m_out.lines.size() - 2]);
        if (!m_out.lines.empty()) {
            LayoutLine& prev = m_out.lines.back();
            m_y += prev.runs.empty() ? m_out.chordRowHeight
                                     : m_out.chordRowHeight + prev.maxHeight + m_out.lineGap;
            if (m_y > m_out.availableHeight) {
                moveToNextPage(prev);
                m_y = m_out.chordRowHeight + prev.maxHeight + m_out.lineGap;
            }
        }
        LayoutLine line;
        line.alignment = m_alignment;
        line.chordY = m_y;
        line.textY = m_y + m_out.chordRowHeight;
        line.page = m_page;
        m_out.lines.push_back(std::move(line));
    }

    static void releaseSpareRoom(LayoutLine& line)
    {
        line.runs.shrink_to_fit();
        line.chords.shrink_to_fit();
    }

    void startPage()
    {
        ++m_page;
        m_y = 0;
    }

    float advance(const LayoutLine& l) const
    {
        return l.runs.empty() ? m_out.chordRowHeight
                              : m_out.chordRowHeight + l.maxHeight + m_out.lineGap;
    }

    // A line of an empty paragraph: what separates one stanza from the next.
    static bool isBlank(const LayoutLine& l)
    {
        return l.startsParagraph && l.chords.empty() &&
               std::all_of(l.runs.begin(), l.runs.end(), [](const LyricRun& r) {
                   return r.text().isEmpty() || r.text() == u"\r";
               });
    }

    // Places the lines again so that a stanza (the lines between empty paragraphs)
    // never breaks across pages: a stanza that does not fit the rest of the page
    // starts the next one, unless it is longer than a whole page, which breaks
    // line by line as usual. An empty paragraph at the top of a page takes no room,
    // and empty paragraphs after the last stanza never start a page of their own.
    void keepStanzasTogether()
    {
        std::vector<LayoutLine>& lines = m_out.lines;
        const float h = m_out.availableHeight;
        float y = m_firstLineTop;
        int page = 0;
        bool pageHasLines = false;
        auto newPage = [&] {
            ++page;
            y = 0;
            pageHasLines = false;
        };
        auto place = [&](LayoutLine& l, bool takesRoom) {
            l.page = page;
            l.chordY = y;
            l.textY = y + m_out.chordRowHeight;
            if (takesRoom) {
                y += advance(l);
                pageHasLines = true;
            }
        };
        size_t lastStanzaLine = lines.size();
        for (size_t i = lines.size(); i-- > 0;)
            if (!isBlank(lines[i])) {
                lastStanzaLine = i;
                break;
            }
        for (size_t i = 0; i < lines.size();) {
            LayoutLine& first = lines[i];
            if (first.pageBreak && (pageHasLines || page == 0))
                newPage();
            if (isBlank(first) && !first.pageBreak) {
                const bool trailing = lastStanzaLine == lines.size() || i > lastStanzaLine;
                if (y + advance(first) <= h)
                    place(first, true);
                else if (trailing) {
                    y = std::max(0.0f, h - advance(first));
                    place(first, false);
                } else {
                    newPage();
                    place(first, false);
                }
                ++i;
                continue;
            }
            size_t end = i + 1;
            float stanza = advance(first);
            while (end < lines.size() && !isBlank(lines[end]) && !lines[end].pageBreak)
                stanza += advance(lines[end++]);
            if (y + stanza > h && pageHasLines && stanza <= h)
                newPage();
            for (; i < end; ++i) {
                if (y + advance(lines[i]) > h && pageHasLines)
                    newPage();
                place(lines[i], true);
            }
        }
        m_out.lastPage = page;
    }

    void alignLines()
    {
        for (LayoutLine& line : m_out.lines) {
            if (line.alignment != 1 && line.alignment != 2)
                continue;
            float width = line.extent;
            if (!m_out.noChords && chordEnd(line) > width)
                width = chordEnd(line);
            const float shift = line.alignment == 2 ? (m_out.printableWidth - width) / 2
                                                    : m_out.printableWidth - width;
            for (ChordPlacement& c : line.chords)
                c.x += shift;
            for (LyricRun& r : line.runs)
                r.x += shift;
        }
    }

    SongLayout& m_out;
    const SongText& m_text;
    DrawingSurface& m_surface;
    const SbFont m_chordFont;
    int m_fontOnSurface = -1; // index of the run font last set on the surface
    float m_y;                // the first line begins below the title
    const float m_firstLineTop;
    int m_page = 0;
    int m_alignment = 0;
    float m_indent = 0;
    int m_pos = 0;
    int m_key = chorddisplay::DefaultKey; // the key in force, from the last layout marker
};

// The key a song's chords are read in before its first layout marker: that marker's
// key when the song has one, else C.
int firstKeyOf(const QString& text)
{
    const int open = int(text.indexOf(QChar(markup::LayoutOpen)));
    if (open >= 0) {
        const int key = chorddisplay::keyIndexOfField(text.mid(open + 1, 2));
        if (key >= 0)
            return key;
    }
    return chorddisplay::DefaultKey;
}

// The chords a song uses as its diagrams name them (the shape fingered, or the
// sounding chord for a keyboard), in the order of first use.
std::vector<QString> diagramChordNames(const QString& text, const ChordDisplay& display)
{
    std::vector<QString> names;
    int key = firstKeyOf(text);
    for (int k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (c == QChar(markup::LayoutOpen)) {
            const int close = int(text.indexOf(QChar(markup::LayoutClose), k + 1));
            if (close < 0)
                break;
            const int found = chorddisplay::keyIndexOfField(text.mid(k + 1, 2));
            if (found >= 0)
                key = found;
            k = close;
        } else if (c == QChar(markup::ChordOpen)) {
            const int close = int(text.indexOf(QChar(markup::ChordClose), k + 1));
            if (close < 0)
                break;
            const ShownChord shown =
                chorddisplay::showChord(text.mid(k + 1, close - k - 1), key, display);
            QString name =
                display.diagrams == DiagramInstrument::Keyboard ? shown.pitches : shown.shape;
            if (!name.isEmpty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(std::move(name));
            k = close;
        }
    }
    return names;
}

void fixQuantities(SongLayout& out, const SbProject& project, const SbSong& song,
                   DrawingSurface& surface, bool noChords, const ChordDisplay& display)
{
    out.display = display.forSong(song.Capo());
    out.noChords = noChords;
    out.title = song.Title();
    out.songIndex = song.SongIndex();
    out.copyright = song.EditCopyright();
    out.leftMargin = project.sLeftMargin * units::TwipsPerInch;
    out.rightMargin = project.sRightMargin * units::TwipsPerInch;
    out.topMargin = project.sTopMargin * units::TwipsPerInch;
    out.bottomMargin = project.sBottomMargin * units::TwipsPerInch;
    const paper::Paper sheet = bookpage::paperOf(project);
    const bookpage::Pagination pagination = bookpage::paginationOf(project);
    out.pageWidth = sheet.pageWidth();
    out.pageHeight = sheet.pageHeight();
    out.keepStanzas = pagination.keepStanzas;
    out.printableWidth = out.pageWidth - out.leftMargin - out.rightMargin;
    setFooterFont(surface);
    out.pageNumbers = pagination.pageNumbers;
    const int footerLines = (project.fCantorelleText ? 3 : 0) + (pagination.pageNumbers ? 1 : 0) +
                            (song.EditCopyright().isEmpty() ? 0 : 1) +
                            (project.tFooterText.isEmpty() ? 0 : 1);
    out.footerReserve = float(footerLines) * surface.textHeight(QString());
    out.availableHeight = out.pageHeight - out.topMargin - out.bottomMargin - out.footerReserve;
    SetFont(project.TitleFont, surface);
    out.titleHeight = surface.textHeight(QString());
    SetFont(project.ChordFont, surface);
    out.chordRowHeight = surface.textHeight(QString());
    out.chordSpace = project.sChordSpace * units::TwipsPerInch;
    out.lineGap = project.sLineBreak * units::TwipsPerInch;
}

SongLayout failed(SongLayout out)
{
    out.error = songErrorMessage();
    return out;
}

} // namespace

QString capoNoteText(int fret)
{
    return fret > 0 ? QStringLiteral("Capo %1").arg(fret) : QString();
}

SongLayout LayoutSong(const SbProject& project, const SbSong& song, const QTextDocument& doc,
                      DrawingSurface& surface, bool noChords)
{
    return LayoutSong(project, song, doc, surface, noChords, ChordDisplay{});
}

namespace {

SongLayout layoutText(const SbProject& project, const SbSong& song, SongText& text,
                      DrawingSurface& surface, bool noChords, const ChordDisplay& display)
{
    SongLayout out;
    fixQuantities(out, project, song, surface, noChords, display);
    // Under the title: the capo note and the chord diagrams, on song sheets only.
    float firstLineTop = out.titleHeight;
    if (!noChords) {
        out.capoNote = capoNoteText(out.display.capoFret());
        if (!out.capoNote.isEmpty()) {
            out.capoNoteTop = firstLineTop;
            firstLineTop += out.chordRowHeight;
        }
        if (out.display.diagrams != DiagramInstrument::None) {
            out.diagrams = makeChordDiagrams(diagramChordNames(text.text(), out.display),
                                             out.display.diagrams, out.printableWidth);
            out.diagramTop = firstLineTop;
            firstLineTop += out.diagrams.height();
        }
    }
    SongLayouter layouter(out, text, surface, project.ChordFont, firstLineTop,
                          firstKeyOf(text.text()));
    const bool ok = layouter.run();
    out.fonts = text.takeFonts();
    if (!ok)
        return failed(std::move(out));
    return out;
}

} // namespace

SongLayout LayoutSong(const SbProject& project, const SbSong& song, const QTextDocument& doc,
                      DrawingSurface& surface, bool noChords, const ChordDisplay& display)
{
    SongText text(doc);
    return layoutText(project, song, text, surface, noChords, display);
}

SongLayout LayoutSong(const SbProject& project, const SbSong& song, DrawingSurface& surface,
                      bool noChords)
{
    return LayoutSong(project, song, surface, noChords, ChordDisplay{});
}

SongLayout LayoutSong(const SbProject& project, const SbSong& song, DrawingSurface& surface,
                      bool noChords, const ChordDisplay& display)
{
    // The document is only read into the song's text, and gone before the layout:
    // a long song's document takes several times the memory of its text.
    std::optional<SongText> text;
    {
        QTextDocument doc;
        QFont base(project.DefaultSongFont.FontName);
        base.setPointSize(project.DefaultSongFont.Size > 0 ? project.DefaultSongFont.Size : 10);
        doc.setDefaultFont(base);
        const StoredText& rtf = song.EditTextStore();
        // The stored bytes are the RTF as it reads; only a text with characters
        // outside the code page is turned into bytes first.
        QByteArray bytes;
        const bool read =
            rtf.isEmpty() ||
            (rtf.toBytes(bytes) ? rtf::read(bytes, &doc) : rtf::readSongText(rtf.toString(), &doc));
        if (!read) {
            SongLayout out;
            fixQuantities(out, project, song, surface, noChords, display);
            return failed(std::move(out));
        }
        text.emplace(doc);
    }
    return layoutText(project, song, *text, surface, noChords, display);
}
