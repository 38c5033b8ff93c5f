#pragma once
#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QTextDocument;

namespace rtf {

// Character properties as RTF states them; font and colour are table indexes.
struct CharKey
{
    int font = -1;       // \fN, -1 when no font is named
    int halfPoints = 24; // \fsN
    int color = 0;       // \cfN
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const CharKey& o) const
    {
        return font == o.font && halfPoints == o.halfPoints && color == o.color && bold == o.bold &&
               italic == o.italic && underline == o.underline;
    }
    bool operator!=(const CharKey& o) const { return !(*this == o); }
};

struct CharKeyHash
{
    std::size_t operator()(const CharKey& k) const
    {
        std::size_t h = std::hash<int>()(k.font);
        h = h * 31 + std::hash<int>()(k.halfPoints);
        h = h * 31 + std::hash<int>()(k.color);
        return h * 8 + (k.bold ? 4 : 0) + (k.italic ? 2 : 0) + (k.underline ? 1 : 0);
    }
};

// Paragraph properties in twips; align 0 left, 1 right, 2 centre, 3 justified.
struct ParaKey
{
    int align = 0;
    int leftIndent = 0;
    int firstIndent = 0;

    bool operator==(const ParaKey& o) const
    {
        return align == o.align && leftIndent == o.leftIndent && firstIndent == o.firstIndent;
    }
};

struct FontEntry
{
    int number = 0;
    int codePage = 0;
    QString name;
};

// The font and colour tables of one RTF document and the character formats they
// make, built once per distinct CharKey. Lookups are hashed, so documents with very
// many fonts or formats stay linear.
class RtfFormatTable
{
public:
    // Tables beyond this size come only from damaged or hostile input.
    static constexpr std::size_t kMaxEntries = 0x10000;

    std::vector<std::optional<QColor>> colors; // empty optional: the automatic colour
    int defaultFont = 0;

    const FontEntry* font(int number) const;
    // Adds or replaces the entry with the same number.
    void setFont(const FontEntry& entry);
    const QTextCharFormat& charFormat(const CharKey& key);
    // Call when a table changes after formats were made.
    void invalidate()
    {
        if (!m_cache.empty())
            m_cache = decltype(m_cache)(); // also drops the buckets, so this stays cheap
    }

private:
    std::unordered_map<int, FontEntry> m_fonts;
    std::unordered_map<CharKey, QTextCharFormat, CharKeyHash> m_cache;
};

// Fills a QTextDocument from the reader's stream of characters and paragraph marks.
// The whole text, its runs of one format and its paragraphs are gathered first, then
// put in the document in as few edits as there can be (see build()). A paragraph
// mark is held back until more content follows, so the final \par of a document adds
// no empty paragraph.
class RtfDocumentBuilder
{
public:
    // sizeHint: the RTF's size, which bounds the number of characters it holds. With
    // no document the builder only gathers the text (see text()).
    RtfDocumentBuilder(QTextDocument* doc, RtfFormatTable* formats, std::size_t sizeHint);
    ~RtfDocumentBuilder();
    RtfDocumentBuilder(const RtfDocumentBuilder&) = delete;
    RtfDocumentBuilder& operator=(const RtfDocumentBuilder&) = delete;

    void setFormat(const CharKey& key)
    {
        if (key != m_key) {
            closeRun();
            m_key = key;
        }
    }
    void append(char16_t c)
    {
        if (m_breakPending)
            insertBreak();
        m_text.push_back(safe(c));
    }
    // Appends n characters from a byte table (whose line ends are already made safe).
    void appendBytes(const char* bytes, std::size_t n, const char16_t* table)
    {
        if (m_breakPending)
            insertBreak();
        const std::size_t at = m_text.size();
        m_text.resize(at + n);
        char16_t* dst = &m_text[at];
        for (std::size_t i = 0; i < n; ++i)
            dst[i] = table[static_cast<unsigned char>(bytes[i])];
    }
    void endParagraph(const ParaKey& para);
    // The text as the document holds it once finished: paragraphs separated by U+2029,
    // line breaks inside one as U+2028.
    const std::u16string& text() const { return m_text; }
    std::u16string takeText() { return std::move(m_text); }
    // Ends the document: the last paragraph takes para unless a \par already ended it.
    void finish(const ParaKey& para);

    // Characters the document would take as structure (paragraph and frame marks)
    // become a line break or a replacement character. Only U+FDD0 and U+FDD1 mark
    // frames; the other noncharacters of that block are kept, so that a song holding
    // one reads back as it was written.
    static char16_t safe(char16_t c)
    {
        if (c == u'\r' || c == u'\n' || c == 0x2029)
            return 0x2028;
        if (c == 0xFDD0 || c == 0xFDD1)
            return 0xFFFD;
        return c;
    }

    // What the builder gathered, for a reader that wants the formatted text without
    // a document: the text's runs (in order; text outside them takes mostUsedKey(),
    // as do the paragraph separators), one entry a paragraph, and the keys the runs
    // and paragraph marks index. A document built from them holds run i in the
    // format of keys()[runs()[i].key] and paragraph j (the j-th stretch of text
    // between U+2029) with blockFormat(paragraphs()[j].para), its mark in the format
    // of keys()[paragraphs()[j].markKey]; paragraphs beyond the entries take the
    // first entry's block format and the most used format.
    struct Run
    {
        int start;
        int length;
        int key; // index in m_keys
    };
    struct Paragraph
    {
        ParaKey para;
        int markKey;         // format of the paragraph mark (the block's character format)
        std::size_t textEnd; // where its text ends in m_text (its separator, if any)
    };
    const std::vector<Run>& runs() const { return m_runs; }
    const std::vector<Paragraph>& paragraphs() const { return m_paragraphs; }
    const std::vector<CharKey>& keys() const { return m_keys; }
    // The key most of the text has (the format the text goes into a document in).
    int mostUsedKey() const;
    static QTextBlockFormat blockFormat(const ParaKey& para);

private:
    void closeRun();
    void insertBreak();
    int keyIndex(const CharKey& key);
    void build();

    QTextDocument* m_doc;
    RtfFormatTable* m_formats;
    std::u16string m_text;
    std::vector<Run> m_runs;
    std::vector<Paragraph> m_paragraphs;
    std::vector<CharKey> m_keys;
    std::unordered_map<CharKey, int, CharKeyHash> m_keyIndex;
    CharKey m_key;
    std::size_t m_runStart = 0;
    bool m_breakPending = false;
    bool m_finished = false;
};

} // namespace rtf
