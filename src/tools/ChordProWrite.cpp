#include "ChordPro.h"

#include "chords/MarkerChars.h"

namespace chordpro {
namespace {

// Writes one paragraph. Layout markers and page breaks are directives, which stand on
// lines of their own: the text before one ends a line, the text after it starts the
// next. A paragraph that is nothing but markers writes no text line, so that reading
// it back does not gain an empty line.
class ParagraphWriter
{
public:
    ParagraphWriter(QString& out, const QString& defaultLayout)
        : m_out(out), m_defaultLayout(defaultLayout)
    {
    }

    void write(QStringView p)
    {
        m_text.clear();
        bool directiveWritten = false;
        qsizetype pos = 0;
        while (pos < p.size()) {
            const QChar c = p[pos];
            if (c == markup::ChordOpen) {
                const qsizetype close = p.indexOf(QChar(markup::ChordClose), pos + 1);
                if (close < 0) { // a damaged song: keep what it holds
                    m_text += u'[';
                    m_text += p.mid(pos + 1);
                    break;
                }
                m_text += u'[';
                m_text += p.mid(pos + 1, close - pos - 1);
                m_text += u']';
                pos = close + 1;
            } else if (c == markup::LayoutOpen) {
                const qsizetype close = p.indexOf(QChar(markup::LayoutClose), pos + 1);
                if (close < 0) {
                    m_text += p.mid(pos);
                    break;
                }
                flushText();
                key(p.mid(pos + 1, close - pos - 1));
                directiveWritten = true;
                pos = close + 1;
            } else if (c == markup::PageBreak) {
                flushText();
                m_out += QStringLiteral("{new_page}\n");
                directiveWritten = true;
                ++pos;
            } else {
                const qsizetype start = pos;
                while (pos < p.size() && !isSpecial(p[pos]))
                    ++pos;
                m_text += p.mid(start, pos - start);
            }
        }
        if (!m_text.isEmpty() || !directiveWritten)
            flushText(true);
    }

private:
    QString& m_out;
    const QString& m_defaultLayout;
    QString m_text;

    static bool isSpecial(QChar c)
    {
        return c == markup::ChordOpen || c == markup::LayoutOpen || c == markup::PageBreak;
    }

    void flushText(bool always = false)
    {
        if (m_text.isEmpty() && !always)
            return;
        m_out += m_text;
        m_out += u'\n';
        m_text.clear();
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

void appendSong(QString& out, const SongText& song, const QString& defaultLayout)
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
    for (QStringView p : QStringView(song.plainText).split(u'\n'))
        paragraphs.write(p);
}

} // namespace

QString write(const SongText& song, const QString& defaultLayout)
{
    QString out;
    out.reserve(song.plainText.size() + song.plainText.size() / 8 + 64);
    appendSong(out, song, defaultLayout);
    return out;
}

QString write(const std::vector<SongText>& songs, const QString& defaultLayout)
{
    QString out;
    qsizetype size = 0;
    for (const SongText& s : songs)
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
