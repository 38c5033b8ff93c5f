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
    ParagraphWriter(QString& out, const QString& defaultLayout)
        : m_out(out), m_defaultLayout(defaultLayout)
    {
    }

    void write(QStringView p)
    {
        m_lineOpen = false;
        bool directiveWritten = false;
        const QChar* const data = p.data();
        const qsizetype size = p.size();
        qsizetype pos = 0;
        while (pos < size) {
            const qsizetype start = pos;
            while (pos < size && !isSpecial(data[pos]))
                ++pos;
            if (pos > start) {
                m_out.append(data + start, pos - start);
                m_lineOpen = true;
            }
            if (pos >= size)
                break;
            const char16_t c = data[pos].unicode();
            if (c == markup::ChordOpen) {
                const qsizetype close = p.indexOf(QChar(markup::ChordClose), pos + 1);
                m_out += u'['; // an unclosed marker (a damaged song) keeps what it holds
                const qsizetype end = close < 0 ? size : close;
                m_out.append(data + pos + 1, end - pos - 1);
                if (close >= 0)
                    m_out += u']';
                m_lineOpen = true;
                pos = close < 0 ? size : close + 1;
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
    const QString& m_defaultLayout;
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
        m_out += QStringLiteral("{key: ");
        m_out += content.left(2).trimmed();
        m_out += QStringLiteral("}\n");
        const QStringView layout = content.mid(3);
        if (layout != m_defaultLayout) {
            m_out += u'{';
            m_out += QStringView(kLayoutDirective);
            m_out += QStringLiteral(": ");
            m_out += layout;
            m_out += QStringLiteral("}\n");
        }
    }
};

void appendSong(QString& out, const PlainSong& song, const QString& defaultLayout)
{
    out += QStringLiteral("{title: ");
    out += song.title;
    out += QStringLiteral("}\n");
    if (!song.copyright.isEmpty()) {
        for (QStringView line : QStringView(song.copyright).split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            out += QStringLiteral("{copyright: ");
            out += line;
            out += QStringLiteral("}\n");
        }
    }
    ParagraphWriter paragraphs(out, defaultLayout);
    const QStringView text(song.plainText);
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u'\n', from);
        paragraphs.write(text.mid(from, (end < 0 ? text.size() : end) - from));
        if (end < 0)
            break;
        from = end + 1;
    }
}

} // namespace

QString write(const PlainSong& song, const QString& defaultLayout)
{
    QString out;
    out.reserve(song.plainText.size() + song.plainText.size() / 8 + 64);
    appendSong(out, song, defaultLayout);
    return out;
}

QString write(const std::vector<PlainSong>& songs, const QString& defaultLayout)
{
    QString out;
    qsizetype size = 0;
    for (const PlainSong& s : songs)
        size += s.plainText.size() + s.plainText.size() / 8 + 64;
    out.reserve(size);
    for (size_t i = 0; i < songs.size(); ++i) {
        if (i > 0)
            out += QStringLiteral("{new_song}\n");
        appendSong(out, songs[i], defaultLayout);
    }
    return out;
}

} // namespace chordpro
