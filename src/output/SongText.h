#pragma once
#include "model/SbFont.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

class QFont;
class QTextDocument;
class QTextBlockFormat;
namespace rtf {
class RtfReader;
}

// What the song sheet layout reads from a song's rich-text document, taken in one
// pass: the plain text with one '\n' between paragraphs, the formatting of every
// character as an SbFont, and each paragraph's alignment (0 left, 1 right,
// 2 centred) and left indent in twips.
class SongText
{
public:
    struct Paragraph
    {
        int start = 0;
        int alignment = 0;
        float indent = 0;
    };

    explicit SongText(const QTextDocument& doc);
    // The same read straight from RTF, with base as the document's default font:
    // what a document filled by rtf::read would give, without the document (which
    // takes several times the memory of the text).
    SongText(rtf::RtfReader& reader, const QFont& base);

    const QString& text() const { return m_text; }
    int length() const { return int(m_text.size()); }
    // Index into fonts() of the formatting of the character at pos (the paragraph
    // end included). Fast when positions are asked in increasing order.
    int fontIndexAt(int pos) const;
    const std::vector<SbFont>& fonts() const { return m_fonts; }
    // The paragraph that starts at or contains pos.
    const Paragraph& paragraphAt(int pos) const;

    // Alignment and left indent of a paragraph format as the layout counts them.
    static int alignmentOf(const QTextBlockFormat& format);
    static float indentTwips(const QTextBlockFormat& format);

private:
    struct Span
    {
        int start;
        int font;
    };
    int addFont(const SbFont& font);

    // Read from RTF, the text lies in m_storage (the reader's own) and m_text
    // shows it without a copy.
    std::unique_ptr<std::u16string> m_storage;
    QString m_text;
    std::vector<Span> m_spans;
    std::vector<SbFont> m_fonts;
    std::vector<Paragraph> m_paragraphs;
    mutable size_t m_spanHint = 0;
    mutable size_t m_paraHint = 0;
};
