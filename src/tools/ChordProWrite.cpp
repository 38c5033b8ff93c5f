#include "ChordPro.h"

#include "chords/MarkerChars.h"

namespace chordpro {
namespace {

// Writes one paragraph. Layout markers and page breaks are directives, which stand on
// lines of their own: the text before one ends a line, the text after it starts the
// next. A paragraph that is nothing but markers writes no text line, so that reading
// it back does not gain an empty line. Text goes straight into the output; lineOpen
// says whether the current line has text that a directive must end first.
class ParagraphWriter
{
public:
    ParagraphWriter(QString& out, const WriteOptions& options) : m_out(out), m_options(options) {}

    void write(QStringView p)
    {
        m_lineOpen = false;
        bool directiveWritten = false;
        const QChar* const data = p.data();
        const qsizetype size = p.size();
        // A "[" of the words with no "]" after it would open a chord that never ends.
        const qsizetype lastClose = p.lastIndexOf(u']');
        auto unclosedBracket = [&](qsizetype at) { return data[at] == u'[' && at > lastClose; };
        qsizetype pos = 0;
        while (pos < size) {
            const qsizetype start = pos;
            while (pos < size && !isSpecial(data[pos]) && !unclosedBracket(pos))
                ++pos;
            if (pos > start) {
                m_out.append(data + start, pos - start);
                m_lineOpen = true;
            }
            if (pos >= size)
                break;
            const char16_t c = data[pos].unicode();
            if (c == markup::ChordOpen || c == u'[') {
                qsizetype close = c == u'[' ? -1 : p.indexOf(QChar(markup::ChordClose), pos + 1);
                // A marker without its closing half (a damaged song), and an unclosed
                // "[" of the words, is closed after its name, so that the file holds a
                // whole chord and the words after it.
                const bool damaged = close < 0;
                if (damaged) {
                    close = pos + 1;
                    while (close < size && !data[close].isSpace() && !isSpecial(data[close]))
                        ++close;
                }
                m_out += u'[';
                m_out.append(data + pos + 1, close - pos - 1);
                m_out += u']';
                m_lineOpen = true;
                pos = damaged ? close : close + 1;
            } else if (c == markup::LayoutOpen) {
                const qsizetype close = p.indexOf(QChar(markup::LayoutClose), pos + 1);
                if (close < 0) {
                    m_out.append(data + pos, size - pos);
                    m_lineOpen = true;
                    break;
                }
                endLine();
                key(p.mid(pos + 1, close - pos - 1));
                directiveWritten = true;
                pos = close + 1;
            } else {
                endLine();
                m_out += QStringLiteral("{new_page}\n");
                directiveWritten = true;
                ++pos;
            }
        }
        if (m_lineOpen || !directiveWritten)
            m_out += u'\n';
    }

private:
    QString& m_out;
    const WriteOptions& m_options;
    bool m_lineOpen = false;

    static bool isSpecial(QChar c)
    {
        const char16_t u = c.unicode();
        return u == markup::ChordOpen || u == markup::LayoutOpen || u == markup::PageBreak;
    }

    void endLine()
    {
        if (m_lineOpen)
            m_out += u'\n';
        m_lineOpen = false;
    }

    // The marker's content: a two-character key field, a space, the layout title.
    void key(QStringView content)
    {
        const QStringView layout = content.mid(3);
        const bool minor = !m_options.minorLayout.isEmpty() && layout == m_options.minorLayout;
        m_out += QStringLiteral("{key: ");
        m_out += content.left(2).trimmed();
        if (minor)
            m_out += u'm';
        m_out += QStringLiteral("}\n");
        if (!minor && layout != m_options.defaultLayout) {
            m_out += u'{';
            m_out += QStringView(kLayoutDirective);
            m_out += QStringLiteral(": ");
            m_out += layout;
            m_out += QStringLiteral("}\n");
        }
    }
};

void directive(QString& out, QStringView name, QStringView value)
{
    out += u'{';
    out += name;
    if (!value.isEmpty()) {
        out += QStringLiteral(": ");
        out += value;
    }
    out += QStringLiteral("}\n");
}

bool hasMarkers(QStringView p)
{
    for (const QChar c : p)
        if (c == markup::ChordOpen || c == markup::ChordClose || c == markup::LayoutOpen ||
            c == markup::LayoutClose || c == markup::PageBreak)
            return true;
    return false;
}

// Chorus and tab sections around runs of indented and fixed-pitch paragraphs.
class SectionWriter
{
public:
    enum class Section { None, Chorus, Tab };

    explicit SectionWriter(QString& out) : m_out(out) {}
    ~SectionWriter() { enter(Section::None); }

    // Opens the section; a chorus whose first line is a label takes it as its own.
    bool enter(Section s, QStringView label = {})
    {
        if (s == m_section)
            return false;
        if (m_section == Section::Chorus)
            m_out += QStringLiteral("{end_of_chorus}\n");
        else if (m_section == Section::Tab)
            m_out += QStringLiteral("{end_of_tab}\n");
        m_section = s;
        if (s == Section::Chorus)
            directive(m_out, u"start_of_chorus", label);
        else if (s == Section::Tab)
            m_out += QStringLiteral("{start_of_tab}\n");
        return !label.isEmpty();
    }

private:
    QString& m_out;
    Section m_section = Section::None;
};

void appendSong(QString& out, const PlainSong& song, const WriteOptions& options)
{
    directive(out, u"title", song.title);
    if (!song.copyright.isEmpty()) {
        for (QStringView line : QStringView(song.copyright).split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (!line.isEmpty())
                directive(out, u"copyright", line);
        }
    }
    const bool capo = song.capo >= 1 && song.capo <= 11;
    if (capo)
        directive(out, u"capo", QString::number(song.capo));
    for (const SongMetadata& m : song.metadata)
        directive(out, m.name, m.value);

    // The song holds the sounding chords; under {capo} a file gives the shapes.
    const QString shapes = capo ? transposeText(song.plainText, -song.capo) : QString();
    ParagraphWriter paragraphs(out, options);
    SectionWriter sections(out);
    const QStringView text(capo ? shapes : song.plainText);
    qsizetype from = 0;
    for (size_t index = 0;; ++index) {
        const qsizetype end = text.indexOf(u'\n', from);
        const QStringView p = text.mid(from, (end < 0 ? text.size() : end) - from);
        const ParagraphStyle style =
            index < song.styles.size() ? song.styles[index] : ParagraphStyle();
        // Layout markers at the start are {key} directives of their own; what the
        // style says of the paragraph is said of the rest.
        qsizetype restAt = 0;
        while (restAt < p.size() && p[restAt] == markup::LayoutOpen) {
            const qsizetype close = p.indexOf(QChar(markup::LayoutClose), restAt + 1);
            if (close < 0)
                break;
            restAt = close + 1;
        }
        const QStringView keys = p.left(restAt);
        const QStringView rest = p.mid(restAt);
        auto writeKeys = [&] {
            if (!keys.isEmpty())
                paragraphs.write(keys);
        };
        // Markers and empty lines cannot stand in a comment or a tab line.
        const bool plainWords = !rest.trimmed().isEmpty() && !hasMarkers(rest);
        using Section = SectionWriter::Section;
        const Section section = style.indented ? Section::Chorus : Section::None;
        if (style.monospace && plainWords && !rest.startsWith(u'#') && !rest.startsWith(u'{')) {
            sections.enter(Section::Tab);
            writeKeys();
            out += rest;
            out += u'\n';
        } else if (style.italic && plainWords) {
            writeKeys();
            // The first italic line of a chorus is its label.
            if (!sections.enter(section, section == Section::Chorus ? rest : QStringView()))
                directive(out, u"comment", rest);
        } else {
            sections.enter(section);
            paragraphs.write(p);
        }
        if (end < 0)
            break;
        from = end + 1;
    }
}

} // namespace

QString write(const PlainSong& song, const WriteOptions& options)
{
    QString out;
    out.reserve(song.plainText.size() + song.plainText.size() / 8 + 64);
    appendSong(out, song, options);
    return out;
}

QString write(const std::vector<PlainSong>& songs, const WriteOptions& options)
{
    QString out;
    qsizetype size = 0;
    for (const PlainSong& s : songs)
        size += s.plainText.size() + s.plainText.size() / 8 + 64;
    out.reserve(size);
    for (size_t i = 0; i < songs.size(); ++i) {
        if (i > 0)
            out += QStringLiteral("{new_song}\n");
        appendSong(out, songs[i], options);
    }
    return out;
}

} // namespace chordpro
