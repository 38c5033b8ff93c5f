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
    const std::u16string& text() const { return builder_.text(); }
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
    void recordSources(std::vector<SourceRun>* sources) { sources_ = sources; }
    // The text gathered, taken out of the reader.
    std::u16string takeText() { return builder_.takeText(); }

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

    const char* input_ = nullptr;
    std::size_t inputSize_ = 0;
    std::vector<SourceRun>* sources_ = nullptr;
    RtfTokenizer tokens_;
    RtfFormatTable formats_;
    RtfDocumentBuilder builder_;
    CodePageDecoder decoder_;

    State state_;
    std::vector<State> stack_;
    std::size_t overflow_ = 0;
    State overflowBase_;
    std::size_t skipDepth_ = 0;
    int ucSkip_ = 0;
    int ansiCodePage_ = codepage::Windows1252;

    // Bytes of a double-byte code page wait here until the sequence is complete.
    QByteArray multiBytes_;
    int multiCodePage_ = 0;
    CharKey multiKey_;

    // One-entry cache of the last font's code page and table.
    int cachedFont_ = -2;
    int cachedCodePage_ = 0;
    const char16_t* cachedTable_ = nullptr;

    // The font table entry being read.
    bool fontPending_ = false;
    FontEntry fontEntry_;
    int fontCharset_ = -1;
    int fontCpg_ = 0;
    QByteArray fontName_; // bytes not yet decoded
    QString fontNameText_;

    // The colour table entry being read.
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
};

} // namespace rtf
