#pragma once
#include "RtfCodePages.h"
#include "RtfDocumentBuilder.h"
#include "RtfTokenizer.h"

#include <QByteArray>

#include <vector>

class QTextDocument;

namespace rtf {

// Reads RTF into a QTextDocument. Groups push the reader's state on an explicit
// stack whose depth is capped, so deep nesting costs neither recursion nor memory;
// destinations that are not rendered are skipped by counting braces.
class RtfReader
{
public:
    // Nesting deeper than this shares one saved state (only pathological input nests so).
    static constexpr std::size_t kMaxDepth = 512;

    // With no document the reader only gathers the text (see text()).
    RtfReader(QTextDocument* doc, const QByteArray& bytes);
    void run();
    const std::u16string& text() const { return m_builder.text(); }
    // Characters of text() that stand in the input as bytes of their own, one
    // byte each (plain text of a single-byte code page, not escapes): length
    // characters from text position `text` are the input bytes from `byte`.
    // The reader takes at most kMaxDocumentBytes (16 MB), so 32 bits hold a place.
    struct SourceRun
    {
        qint32 text;
        qint32 byte;
        qint32 length;
    };
    // Without a document: run() appends the runs to sources, in text order.
    void recordSources(std::vector<SourceRun>* sources) { m_sources = sources; }
    // The text gathered, taken out of the reader.
    std::u16string takeText() { return m_builder.takeText(); }
    // Without a document, after run(): the text with its formatting as the document
    // would take it, and the formats its keys stand for.
    const RtfDocumentBuilder& gathered()
    {
        m_builder.finish(ParaKey()); // as the reader's end does, when the input had no group
        return m_builder;
    }
    RtfFormatTable& formats() { return m_formats; }

private:
    enum class Dest : uint8_t { Body, FontTable, ColorTable, Skip };
    struct State
    {
        CharKey chr;
        ParaKey para;
        int uc = 1;
        Dest dest = Dest::Body;
        bool hidden = false; // \v: text that is not shown (field codes, hidden notes)
    };

    void openGroup();
    bool closeGroup(); // false when the outermost group ends
    void controlWord(const RtfToken& t);
    void controlSymbol(int symbol);
    void text(std::string_view bytes);
    void hexByte(unsigned char byte);

    void bodyText(const char* bytes, std::size_t n);
    void emitChar(char16_t c);
    void flushMultiByte();
    int codePageOf(int font);
    void paragraph();

    void fontTableWord(const RtfToken& t);
    void fontTableText(std::string_view bytes);
    void finishFontEntry();
    void flushFontNameBytes();
    int fontEntryCodePage() const;
    void colorTableText(std::string_view bytes);

    const char* m_input = nullptr;
    std::size_t m_inputSize = 0;
    std::vector<SourceRun>* m_sources = nullptr;
    RtfTokenizer m_tokens;
    RtfFormatTable m_formats;
    RtfDocumentBuilder m_builder;
    CodePageDecoder m_decoder;

    State m_state;
    std::vector<State> m_stack;
    std::size_t m_overflow = 0;
    State m_overflowBase;
    std::size_t m_skipDepth = 0;
    int m_ucSkip = 0;
    int m_ansiCodePage = codepage::Windows1252;

    // Bytes of a double-byte code page wait here until the sequence is complete.
    QByteArray m_multiBytes;
    int m_multiCodePage = 0;
    CharKey m_multiKey;

    // One-entry cache of the last font's code page and table.
    int m_cachedFont = -2;
    int m_cachedCodePage = 0;
    const char16_t* m_cachedTable = nullptr;

    // The font table entry being read.
    bool m_fontPending = false;
    FontEntry m_fontEntry;
    int m_fontCharset = -1;
    int m_fontCpg = 0;
    QByteArray m_fontName; // bytes not yet decoded
    QString m_fontNameText;

    // The colour table entry being read.
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
};

} // namespace rtf
