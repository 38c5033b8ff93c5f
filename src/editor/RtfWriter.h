#pragma once
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QTextFormat>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class QTextDocument;
class QTextCharFormat;
class QTextBlockFormat;

namespace rtf {

// A growing byte buffer whose free tail can be written through a pointer without
// being cleared first (std::string::resize would zero it).
class ByteSink
{
public:
    std::size_t size() const { return m_size; }
    const char* data() const { return m_buf.get(); }
    void clear() { m_size = 0; }
    void reserve(std::size_t n)
    {
        if (n > m_capacity) {
            std::unique_ptr<char[]> bigger(new char[n]);
            if (m_size)
                std::memcpy(bigger.get(), m_buf.get(), m_size);
            m_buf = std::move(bigger);
            m_capacity = n;
        }
    }
    // A pointer to room for n more bytes; commit() says how many were written.
    char* tail(std::size_t n)
    {
        if (m_size + n > m_capacity)
            reserve(std::max(m_capacity * 2, m_size + n));
        return m_buf.get() + m_size;
    }
    void commit(const char* end) { m_size = std::size_t(end - m_buf.get()); }
    void append(const char* p, std::size_t n)
    {
        std::memcpy(tail(n), p, n);
        m_size += n;
    }
    ByteSink& operator+=(char c)
    {
        *tail(1) = c;
        ++m_size;
        return *this;
    }
    ByteSink& operator+=(const char* s)
    {
        append(s, std::strlen(s));
        return *this;
    }

private:
    std::unique_ptr<char[]> m_buf;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// Writes a QTextDocument as compact RichEdit-style RTF in code page 1252: a font
// table and a colour table of the fonts and colours in use (in order of first use),
// \pard with alignment and indents where a paragraph's differ from the one before,
// and the character properties that change before each run.
class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument* doc);
    QByteArray write();

    // Writing without a document, for a producer that has its paragraphs and runs at
    // hand (ChordPro import): the RTF is what write() gives of a document holding the
    // same paragraphs, runs and paragraph marks, without building one.
    RtfWriter();
    // A handle for run() and endParagraph().
    int addFormat(const QTextCharFormat& f);
    void beginParagraph(const QTextBlockFormat& f);
    // An empty run writes nothing, as a document holds no empty fragment.
    void run(int format, QStringView text);
    // The paragraph mark in its own format, then the paragraph's end.
    void endParagraph(int markFormat);
    QByteArray finish();

private:
    struct RunAttrs
    {
        int font = -1;
        int halfPoints = -1;
        int color = 0; // index in the colour table; 0 is the automatic colour
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };
    struct ParaAttrs
    {
        int align = 0;
        int leftIndent = 0;
        int firstIndent = 0;
        bool operator!=(const ParaAttrs& o) const
        {
            return align != o.align || leftIndent != o.leftIndent || firstIndent != o.firstIndent;
        }
    };

    const RunAttrs& runAttrs(int formatIndex);
    RunAttrs makeRunAttrs(const QTextCharFormat& f);
    ParaAttrs paraAttrs(const QTextBlockFormat& f) const;
    ParaAttrs paraAttrsOf(int formatIndex);
    int fontIndex(const QString& family);
    int colorIndex(QRgb rgb);

    void writeParagraph(const ParaAttrs& p);
    void switchTo(const RunAttrs& a);
    void word(const char* w);
    void word(const char* w, int value);
    void text(const QChar* s, qsizetype n);
    std::string header() const;
    QByteArray withHeader() const;

    const QTextDocument* m_doc;
    QString m_defaultFamily;
    bool m_defaultFamilyKnown = false;
    int m_defaultHalfPoints = 24;
    std::vector<QTextFormat> m_formats;
    std::vector<int> m_runIndexOfFormat; // -1 until made
    std::vector<RunAttrs> m_runs;
    std::vector<QString> m_fonts;
    std::vector<QRgb> m_colors; // without the automatic entry 0
    QHash<QString, int> m_fontIndex;
    QHash<QRgb, int> m_colorIndex;
    ByteSink m_out;
    RunAttrs m_current;
    int m_lastParaIndex = -1;
    ParaAttrs m_lastPara;
    bool m_needSpace = false; // a control word was written and text follows
    bool m_started = false;   // without a document: the first paragraph has begun
    ParaAttrs m_para;
};

} // namespace rtf
