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
#include "editor/RtfReader.h"
#include "model/BookPage.h"
#include "model/SbProject.h"

#include <QTextDocument>
#include <algorithm>
#include <functional>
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

// Lays out a song's lines one after the other and hands each to done as soon as
// nothing changes it any more: once the line after it has started and taken the
// runs that wrap from it. Only the last two lines are held.
class SongLayouter
{
public:
    SongLayouter(SongLayout& out, const SongText& text, DrawingSurface& surface,
                 const SbFont& chordFont, float firstLineTop, int firstKey,
                 std::function<void(LayoutLine&&)> done)
        : m_out(out), m_text(text), m_surface(surface), m_chordFont(chordFont), m_y(firstLineTop),
          m_key(firstKey), m_done(std::move(done))
    {
    }

    // False when the song cannot be laid out; the lines so far are handed on.
    bool run()
    {
        while (m_pos < m_text.length()) {
            if (!layoutParagraph()) {
                // The lines placed so far are kept and shown, so the pages they reached
                // count: a preview frames every one of them.
                m_out.lastPage = m_page;
                handOver(0);
                return false;
            }
        }
        if (m_lines.empty())
            return true; // an empty song: nothing below the title
        LayoutLine& last = m_lines.back();
        if (m_y + m_out.chordRowHeight + last.maxHeight + m_out.lineGap > m_out.availableHeight)
            moveToNextPage(last);
        // The song ends on the page of its last line: a page break that nothing
        // follows opens no page, in the preview as on paper.
        m_out.lastPage = last.page;
        handOver(0);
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
        m_lines.back().startsParagraph = true;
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
            m_lines.back().pageBreak = true;
            startPage();
            return true;
        }
        LayoutLine& line = m_lines.back();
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
        LayoutLine& line = m_lines.back();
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
        {
            LayoutLine& line = m_lines.back();
            const float w = m_out.printableWidth;
            if (textEnd(line) < w && chordEnd(line) < w) {
                line.extent = textEnd(line);
                return;
            }
        }
        const std::vector<LyricRun>& runs = m_lines.back().runs;
        size_t b = runs.size();
        for (size_t i = b; i-- > 0;) {
            const LyricRun& r = runs[i];
            if (!isAsciiLetter(r.text()) && r.x + r.width <= m_out.printableWidth) {
                b = i;
                break;
            }
        }
        if (b == runs.size())
            b = cutBeforeMargin(m_lines.back());
        if (b == runs.size())
            return; // no break run: the line reaches past the margin for now
        const float extent = runs[b].x + runs[b].width;
        m_lines.back().extent = extent;
        startLine(); // the wrapped line is now the one before the last
        LayoutLine& from = m_lines[m_lines.size() - 2];
        LayoutLine& to = m_lines.back();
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
        // Every line but the last is finished: a new line never changes the one
        // before the last.
        handOver(1);
        if (!m_lines.empty()) {
            LayoutLine& prev = m_lines.back();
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
        m_lines.push_back(std::move(line));
    }

    // Hands on the held lines but the last keep.
    void handOver(size_t keep)
    {
        if (m_lines.size() <= keep)
            return;
        const size_t count = m_lines.size() - keep;
        for (size_t i = 0; i < count; ++i) {
            // A long song has millions of runs: a line gives back the room its
            // vectors grew into.
            m_lines[i].runs.shrink_to_fit();
            m_lines[i].chords.shrink_to_fit();
            m_done(std::move(m_lines[i]));
        }
        m_lines.erase(m_lines.begin(), m_lines.begin() + std::ptrdiff_t(count));
    }

    void startPage()
    {
        ++m_page;
        m_y = 0;
    }

    SongLayout& m_out;
    const SongText& m_text;
    DrawingSurface& m_surface;
    const SbFont m_chordFont;
    int m_fontOnSurface = -1; // index of the run font last set on the surface
    float m_y;                // the first line begins below the title
    int m_page = 0;
    int m_alignment = 0;
    float m_indent = 0;
    int m_pos = 0;
    int m_key = chorddisplay::DefaultKey; // the key in force, from the last layout marker
    std::vector<LayoutLine> m_lines;      // the lines not yet handed on
    const std::function<void(LayoutLine&&)> m_done;
};

// Puts the lines a SongLayouter hands over in their final place and hands each on
// to done: with stanzas kept whole it places them again, holding a stanza (at most
// a page of lines) until it knows where the stanza starts, and empty paragraphs
// until it knows whether a stanza follows them; then it aligns each line.
class LinePlacer
{
public:
    // indent: the left indent of the song's last paragraph, which the alignment of a
    // line without chords counts as the end of its chords.
    LinePlacer(SongLayout& out, float firstLineTop, float indent,
               std::function<void(LayoutLine&&)> done)
        : m_out(out), m_y(firstLineTop), m_indent(indent), m_done(std::move(done))
    {
    }

    void add(LayoutLine&& line)
    {
        if (!m_out.keepStanzas) {
            handOn(std::move(line));
            return;
        }
        // Empty paragraphs at the end never start a page of their own: they wait
        // for a stanza after them, or for the end.
        if (isBlank(line)) {
            m_blanks.push_back(std::move(line));
            return;
        }
        for (LayoutLine& blank : m_blanks)
            take(std::move(blank), false);
        m_blanks.clear();
        take(std::move(line), false);
    }

    // After the last line. With stanzas kept whole, the page of the last line
    // becomes the layout's last page.
    void finish()
    {
        if (!m_out.keepStanzas)
            return;
        for (LayoutLine& blank : m_blanks)
            take(std::move(blank), true);
        m_blanks.clear();
        closeStanza();
        m_out.lastPage = m_page;
    }

private:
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
    // and empty paragraphs after the last stanza (trailing) never start a page of
    // their own.
    void take(LayoutLine&& line, bool trailing)
    {
        if (m_stanzaOpen && !isBlank(line) && !line.pageBreak) {
            if (m_stanzaFlows) {
                placeInStanza(std::move(line));
                return;
            }
            m_stanzaHeight += advance(line);
            m_stanza.push_back(std::move(line));
            if (m_stanzaHeight > m_out.availableHeight) {
                // Longer than a page: it breaks line by line where it stands.
                m_stanzaFlows = true;
                flushStanza();
            }
            return;
        }
        closeStanza();
        if (line.pageBreak && (m_pageHasLines || m_page == 0))
            newPage();
        if (isBlank(line) && !line.pageBreak) {
            const float h = m_out.availableHeight;
            if (m_y + advance(line) <= h)
                place(line, true);
            else if (trailing) {
                m_y = std::max(0.0f, h - advance(line));
                place(line, false);
            } else {
                newPage();
                place(line, false);
            }
            handOn(std::move(line));
            return;
        }
        m_stanzaOpen = true;
        m_stanzaFlows = false;
        m_stanzaHeight = advance(line);
        m_stanza.push_back(std::move(line));
    }

    void closeStanza()
    {
        if (!m_stanzaOpen)
            return;
        if (!m_stanzaFlows && m_y + m_stanzaHeight > m_out.availableHeight && m_pageHasLines)
            newPage();
        flushStanza();
        m_stanzaOpen = false;
    }

    void flushStanza()
    {
        for (LayoutLine& l : m_stanza)
            placeInStanza(std::move(l));
        m_stanza.clear();
    }

    void placeInStanza(LayoutLine&& line)
    {
        if (m_y + advance(line) > m_out.availableHeight && m_pageHasLines)
            newPage();
        place(line, true);
        handOn(std::move(line));
    }

    void newPage()
    {
        ++m_page;
        m_y = 0;
        m_pageHasLines = false;
    }

    void place(LayoutLine& l, bool takesRoom)
    {
        l.page = m_page;
        l.chordY = m_y;
        l.textY = m_y + m_out.chordRowHeight;
        if (takesRoom) {
            m_y += advance(l);
            m_pageHasLines = true;
        }
    }

    void handOn(LayoutLine&& line)
    {
        align(line);
        m_done(std::move(line));
    }

    void align(LayoutLine& line) const
    {
        if (line.alignment != 1 && line.alignment != 2)
            return;
        float width = line.extent;
        const float chordEnd =
            line.chords.empty() ? m_indent : line.chords.back().x + line.chords.back().width;
        if (!m_out.noChords && chordEnd > width)
            width = chordEnd;
        const float shift =
            line.alignment == 2 ? (m_out.printableWidth - width) / 2 : m_out.printableWidth - width;
        for (ChordPlacement& c : line.chords)
            c.x += shift;
        for (LyricRun& r : line.runs)
            r.x += shift;
    }

    SongLayout& m_out;
    float m_y;
    const float m_indent;
    const std::function<void(LayoutLine&&)> m_done;
    int m_page = 0;
    bool m_pageHasLines = false;
    std::vector<LayoutLine> m_blanks; // empty paragraphs waiting for what follows
    std::vector<LayoutLine> m_stanza; // the stanza being gathered
    bool m_stanzaOpen = false;
    bool m_stanzaFlows = false; // longer than a page: its lines are placed as they come
    float m_stanzaHeight = 0;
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

// The left indent of the last paragraph the layout reaches (a '\n' ending the text
// starts no paragraph of its own).
float lastParagraphIndent(const SongText& text)
{
    if (text.length() < 2)
        return text.paragraphAt(0).indent;
    const int lastBreak = int(text.text().lastIndexOf(QLatin1Char('\n'), text.length() - 2));
    return text.paragraphAt(lastBreak + 1).indent;
}

// Lays out the song's text; the lines go to lines as they are placed when given,
// else into the layout.
SongLayout layoutText(const SbProject& project, const SbSong& song, const SongText& text,
                      DrawingSurface& surface, bool noChords, const ChordDisplay& display,
                      const LayoutLineSink* lines)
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
    // The lines are drawn with the layout's fonts while it goes on.
    out.fonts = text.fonts();
    const int firstKey = firstKeyOf(text.text());
    const float lastIndent = lastParagraphIndent(text);
    bool ok = false;
    if (lines) {
        LinePlacer placer(out, firstLineTop, lastIndent,
                          [&](LayoutLine&& line) { (*lines)(out, line); });
        SongLayouter layouter(out, text, surface, project.ChordFont, firstLineTop, firstKey,
                              [&](LayoutLine&& line) { placer.add(std::move(line)); });
        ok = layouter.run();
        placer.finish();
    } else {
        // The lines stay as laid out when the song fails: placed and aligned only
        // once the whole song is.
        std::vector<LayoutLine> laid;
        SongLayouter layouter(out, text, surface, project.ChordFont, firstLineTop, firstKey,
                              [&](LayoutLine&& line) { laid.push_back(std::move(line)); });
        ok = layouter.run();
        if (ok) {
            LinePlacer placer(out, firstLineTop, lastIndent,
                              [&](LayoutLine&& line) { out.lines.push_back(std::move(line)); });
            out.lines.reserve(laid.size());
            for (LayoutLine& line : laid)
                placer.add(std::move(line));
            placer.finish();
        } else {
            out.lines = std::move(laid);
        }
    }
    if (!ok)
        return failed(std::move(out));
    return out;
}

// The text of a song as its stored RTF reads; nothing when the RTF cannot be read.
std::optional<SongText> readSongText(const SbProject& project, const SbSong& song)
{
    QFont base(project.DefaultSongFont.FontName);
    base.setPointSize(project.DefaultSongFont.Size > 0 ? project.DefaultSongFont.Size : 10);
    const StoredText& rtf = song.EditTextStore();
    // The stored bytes are the RTF as it reads: they are read straight into the
    // song's text, with no document between (a long song's document takes several
    // times the memory of its text), and refused as rtf::read refuses them.
    QByteArray bytes;
    if (!rtf.isEmpty() && rtf.toBytes(bytes)) {
        if (bytes.size() > rtf::kMaxDocumentBytes || !rtf::looksLikeRtf(bytes))
            return std::nullopt;
        rtf::RtfReader reader(nullptr, bytes);
        reader.run();
        return std::optional<SongText>(std::in_place, reader, base);
    }
    // Only a text with characters outside the code page goes through a document.
    QTextDocument doc;
    doc.setDefaultFont(base);
    if (!rtf.isEmpty() && !rtf::readSongText(rtf.toString(), &doc))
        return std::nullopt;
    return std::optional<SongText>(std::in_place, doc);
}

SongLayout layoutStored(const SbProject& project, const SbSong& song, DrawingSurface& surface,
                        bool noChords, const ChordDisplay& display, const LayoutLineSink* lines)
{
    std::optional<SongText> text = readSongText(project, song);
    if (!text) {
        SongLayout out;
        fixQuantities(out, project, song, surface, noChords, display);
        return failed(std::move(out));
    }
    return layoutText(project, song, *text, surface, noChords, display, lines);
}

} // namespace

SongLayout LayoutSong(const SbProject& project, const SbSong& song, const QTextDocument& doc,
                      DrawingSurface& surface, bool noChords, const ChordDisplay& display)
{
    SongText text(doc);
    return layoutText(project, song, text, surface, noChords, display, nullptr);
}

SongLayout LayoutSong(const SbProject& project, const SbSong& song, DrawingSurface& surface,
                      bool noChords)
{
    return LayoutSong(project, song, surface, noChords, ChordDisplay{});
}

SongLayout LayoutSong(const SbProject& project, const SbSong& song, DrawingSurface& surface,
                      bool noChords, const ChordDisplay& display)
{
    return layoutStored(project, song, surface, noChords, display, nullptr);
}

SongLayout LayoutSong(const SbProject& project, const SbSong& song, DrawingSurface& surface,
                      bool noChords, const ChordDisplay& display, const LayoutLineSink& lines)
{
    return layoutStored(project, song, surface, noChords, display, &lines);
}
