/*
 * Reads RTF tokens and passes the text, formats and paragraph marks they describe to the document
 * builder. run() drives everything: groups save and restore m_state, control words change it, and
 * its destination decides whether text goes to the body, the font table, the colour table or
 * nowhere. Body bytes are decoded by the code page of the current font, which is cached. Bytes in
 * a multi-byte code page wait in m_multiBytes, so whatever else adds to the builder must call
 * flushMultiByte() first to keep the text in order.
 */
#include "RtfReader.h"

#include "RtfControlWords.h"
#include "base/Units.h"

#include <QTextDocument>

#include <algorithm>

namespace rtf {
namespace {

int clampInt(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// 22 inches in twips, which is 31680 at 1440 twips an inch.
constexpr int kMaxIndent = 22 * units::TwipsPerInch;

} // namespace

// m_input is a pointer into bytes, not a copy, so the array must stay alive and unchanged until
// run() has returned.
RtfReader::RtfReader(QTextDocument* doc, const QByteArray& bytes)
    : m_input(bytes.constData()), m_inputSize(std::size_t(bytes.size())),
      m_tokens(bytes.constData(), std::size_t(bytes.size())),
      m_builder(doc, &m_formats, std::size_t(bytes.size()))
{
    m_stack.reserve(16);
}

void RtfReader::run()
{
    // Nothing before the first group is part of the document.
    RtfToken t;
    do {
        t = m_tokens.next();
    } while (t.kind != RtfToken::End && t.kind != RtfToken::GroupOpen);
    // Without a group nothing is finished here; the builder's destructor then finishes with
    // default paragraph properties.
    if (t.kind == RtfToken::End)
        return;
    for (;;) {
        t = m_tokens.next();
        // In a skipped destination just the nesting is tracked. Inner groups are counted and not
        // pushed, so their closes must not pop the stack either. A close, or the end of input,
        // goes on to the switch.
        if (m_skipDepth > 0) {
            if (t.kind == RtfToken::GroupOpen) {
                ++m_skipDepth;
                continue;
            }
            if (t.kind != RtfToken::GroupClose && t.kind != RtfToken::End)
                continue;
        }
        switch (t.kind) {
        case RtfToken::End:
            // Waiting multi-byte text must reach the builder before finish(), or the end of the
            // document would be lost.
            flushMultiByte();
            m_builder.finish(m_state.para);
            return;
        case RtfToken::GroupOpen:
            openGroup();
            break;
        case RtfToken::GroupClose:
            if (!closeGroup()) {
                flushMultiByte();
                m_builder.finish(m_state.para);
                return;
            }
            break;
        case RtfToken::ControlWord:
            if (m_ucSkip > 0) {
                --m_ucSkip;
                break;
            }
            controlWord(t);
            break;
        case RtfToken::ControlSymbol:
            if (m_ucSkip > 0) {
                --m_ucSkip;
                break;
            }
            controlSymbol(t.value);
            break;
        case RtfToken::HexByte:
            if (m_ucSkip > 0) {
                --m_ucSkip;
                break;
            }
            hexByte(static_cast<unsigned char>(t.value));
            break;
        case RtfToken::Text:
            text(t.text);
            break;
        case RtfToken::Binary:
            if (m_ucSkip > 0)
                --m_ucSkip;
            break; // binary data (pictures, objects) is never text
        }
    }
}

void RtfReader::openGroup()
{
    m_ucSkip = 0;
    // Groups nested beyond kMaxDepth are counted instead of pushed, which bounds the stack. They
    // share one saved state, taken when the first of them opens.
    if (m_overflow > 0 || m_stack.size() >= kMaxDepth) {
        if (m_overflow++ == 0)
            m_overflowBase = m_state;
        return;
    }
    m_stack.push_back(m_state);
}

bool RtfReader::closeGroup()
{
    // In {\*\x{a}b} the \* sets the depth to 1, the inner group raises it to 2 and its close
    // brings it back to 1, which returns here. The outer close reaches 0 and goes on to restore
    // the state as for any other group.
    if (m_skipDepth > 0 && --m_skipDepth > 0)
        return true;
    m_ucSkip = 0;
    // Completes an entry whose name had no closing ';'. After a ';' this does nothing.
    if (m_state.dest == Dest::FontTable)
        finishFontEntry();
    if (m_overflow > 0) {
        --m_overflow;
        m_state = m_overflowBase;
        return true;
    }
    // run() consumed the outermost brace without pushing it, so a close on an empty stack is the
    // end of the document.
    if (m_stack.empty())
        return false;
    m_state = m_stack.back();
    m_stack.pop_back();
    return true;
}

void RtfReader::controlWord(const RtfToken& t)
{
    const ControlWord* w = findControlWord(t.text);
    if (!w)
        return;
    const int v = t.value;
    // A switch such as \b is on when bare or non-zero: \b and \b1 turn it on, \b0 turns it off.
    const bool on = !t.hasParam || v != 0;
    // Words that skip a destination are still handled below, so that groups such as \panose do not
    // leak into the font's name.
    if (m_state.dest == Dest::FontTable && w->cmd != Cmd::SkipDest) {
        fontTableWord(t);
        return;
    }
    State& s = m_state;
    switch (w->cmd) {
    case Cmd::SkipDest:
        // The rest of the current group is passed over; closing it restores the destination that
        // was in force before.
        s.dest = Dest::Skip;
        m_skipDepth = 1;
        break;
    case Cmd::FontTable:
        s.dest = Dest::FontTable;
        break;
    case Cmd::ColorTable:
        s.dest = Dest::ColorTable;
        // A new table replaces the old one, and cached formats may hold colours from it.
        m_formats.colors.clear();
        m_formats.invalidate();
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
        break;
    case Cmd::AnsiCodePage:
        if (t.hasParam && v > 0 && v < 100000) {
            m_ansiCodePage = v;
            // The font cache depends on the document's code page, so it is marked stale. -1 would
            // not do, because it is the key for text with no font named.
            m_cachedFont = -2;
        }
        break;
    case Cmd::Ansi:
        m_ansiCodePage = codepage::Windows1252;
        m_cachedFont = -2;
        break;
    case Cmd::Mac:
        m_ansiCodePage = 10000;
        m_cachedFont = -2;
        break;
    case Cmd::Pc:
        m_ansiCodePage = 437;
        m_cachedFont = -2;
        break;
    case Cmd::Pca:
        m_ansiCodePage = 850;
        m_cachedFont = -2;
        break;
    case Cmd::DefaultFont:
        m_formats.defaultFont = v;
        m_formats.invalidate();
        m_cachedFont = -2;
        break;
    case Cmd::Font:
        s.chr.font = t.hasParam ? v : -1;
        break;
    case Cmd::FontCharset:
    case Cmd::CodePage:
        break; // only meaningful in the font table
    case Cmd::FontSize:
        // Half points, so the range is 1 to 1638 points; a missing or non-positive size means 12
        // points.
        s.chr.halfPoints = (t.hasParam && v > 0) ? clampInt(v, 2, 3276) : 24;
        break;
    case Cmd::Bold:
        s.chr.bold = on;
        break;
    case Cmd::Italic:
        s.chr.italic = on;
        break;
    case Cmd::Underline:
        s.chr.underline = on;
        break;
    case Cmd::UnderlineNone:
        s.chr.underline = false;
        break;
    case Cmd::Color:
        s.chr.color = t.hasParam ? clampInt(v, 0, 0xFFFF) : 0;
        break;
    case Cmd::Red:
    case Cmd::Green:
    case Cmd::Blue:
        if (s.dest == Dest::ColorTable) {
            // Components are only collected here; the ';' that ends the entry stores them, in
            // colorTableText().
            const int c = clampInt(v, 0, 255);
            (w->cmd == Cmd::Red ? m_red : w->cmd == Cmd::Green ? m_green : m_blue) = c;
            m_colorSet = true;
        }
        break;
    case Cmd::Plain:
        s.chr = CharKey();
        s.hidden = false;
        break;
    case Cmd::Hidden:
        s.hidden = on;
        break;
    case Cmd::Pard:
        s.para = ParaKey();
        break;
    case Cmd::AlignLeft:
        s.para.align = 0;
        break;
    case Cmd::AlignRight:
        s.para.align = 1;
        break;
    case Cmd::AlignCentre:
        s.para.align = 2;
        break;
    case Cmd::AlignJustify:
        s.para.align = 3;
        break;
    case Cmd::LeftIndent:
        s.para.leftIndent = clampInt(v, -kMaxIndent, kMaxIndent);
        break;
    case Cmd::FirstIndent:
        s.para.firstIndent = clampInt(v, -kMaxIndent, kMaxIndent);
        break;
    case Cmd::Par:
        // Hidden text is not checked, so a paragraph mark inside it still ends the paragraph.
        if (s.dest == Dest::Body)
            paragraph();
        break;
    case Cmd::Line:
        emitChar(0x2028);
        break;
    case Cmd::Tab:
        emitChar(u'\t');
        break;
    case Cmd::Char:
        emitChar(w->ch);
        break;
    case Cmd::Unicode:
        // RTF writes code units above 32767 as negative numbers: -10179 becomes 55357, or 0xD83D.
        // A character beyond U+FFFF comes as two such words, one for each surrogate.
        if (t.hasParam && v >= -32768 && v <= 65535) {
            emitChar(char16_t(v < 0 ? v + 65536 : v));
            m_ucSkip = s.uc;
        }
        break;
    case Cmd::UnicodeSkip:
        s.uc = clampInt(v, 0, 0xFFFF);
        break;
    }
}

void RtfReader::controlSymbol(int symbol)
{
    switch (symbol) {
    case '*': // an optional destination this reader does not know
        m_state.dest = Dest::Skip;
        m_skipDepth = 1;
        break;
    case '~':
        emitChar(0x00A0);
        break;
    case '_':
        emitChar(0x2011);
        break;
    case '-':
        emitChar(0x00AD);
        break;
    default:
        break;
    }
}

void RtfReader::text(std::string_view bytes)
{
    if (m_ucSkip > 0) {
        const std::size_t skip = std::min<std::size_t>(std::size_t(m_ucSkip), bytes.size());
        m_ucSkip -= int(skip);
        bytes.remove_prefix(skip);
    }
    switch (m_state.dest) {
    case Dest::Body:
        if (!bytes.empty() && !m_state.hidden)
            bodyText(bytes.data(), bytes.size());
        break;
    case Dest::FontTable:
        fontTableText(bytes);
        break;
    case Dest::ColorTable:
        colorTableText(bytes);
        break;
    case Dest::Skip:
        break;
    }
}

void RtfReader::hexByte(unsigned char byte)
{
    const char c = char(byte);
    // The address of c lies outside the input, so bodyText() records no source position for it. In
    // a font name a ';' written as a hex byte is part of the name, unlike one in plain text.
    if (m_state.dest == Dest::Body && !m_state.hidden)
        bodyText(&c, 1);
    else if (m_state.dest == Dest::FontTable && m_fontPending)
        m_fontName.append(c);
}

// Tries the named font, then the default font, then the document's code page, which also serves
// fonts that state none. It sets m_cachedTable as well, null for a multi-byte page, and bodyText()
// relies on that.
int RtfReader::codePageOf(int font)
{
    if (font != m_cachedFont) {
        const FontEntry* e = m_formats.font(font < 0 ? m_formats.defaultFont : font);
        if (!e && font >= 0)
            e = m_formats.font(m_formats.defaultFont);
        m_cachedFont = font;
        m_cachedCodePage = e && e->codePage != 0 ? e->codePage : m_ansiCodePage;
        m_cachedTable = codepage::isMultiByte(m_cachedCodePage)
                            ? nullptr
                            : m_decoder.table(m_cachedCodePage).data();
    }
    return m_cachedCodePage;
}

void RtfReader::bodyText(const char* bytes, std::size_t n)
{
    const int cp = codePageOf(m_state.chr.font);
    if (m_cachedTable) {
        flushMultiByte();
        m_builder.setFormat(m_state.chr);
        const std::size_t at = m_builder.text().size();
        m_builder.appendBytes(bytes, n, m_cachedTable);
        // If appendBytes() first puts in a held-back paragraph separator, the text grows by n + 1
        // and at is the separator's position, so no source range is recorded.
        if (m_sources && bytes >= m_input && bytes < m_input + m_inputSize &&
            m_builder.text().size() == at + n)
            m_sources->push_back({qint32(at), qint32(bytes - m_input), qint32(n)});
        return;
    }
    // Bytes are gathered across calls because one character can span several tokens: \'82\'a0
    // arrives as two single bytes but is one Shift-JIS character. A change of code page or format
    // ends the stretch.
    if (!m_multiBytes.isEmpty() && (cp != m_multiCodePage || m_multiKey != m_state.chr))
        flushMultiByte();
    m_multiCodePage = cp;
    m_multiKey = m_state.chr;
    m_multiBytes.append(bytes, qsizetype(n));
}

void RtfReader::flushMultiByte()
{
    if (m_multiBytes.isEmpty())
        return;
    const QString s = m_decoder.decodeMultiByte(m_multiCodePage, m_multiBytes);
    m_multiBytes.clear();
    // Uses the format saved with the bytes, as m_state may have changed since.
    m_builder.setFormat(m_multiKey);
    for (QChar c : s)
        m_builder.append(c.unicode());
}

void RtfReader::emitChar(char16_t c)
{
    if (m_state.dest != Dest::Body || m_state.hidden)
        return;
    flushMultiByte();
    m_builder.setFormat(m_state.chr);
    m_builder.append(c);
}

void RtfReader::paragraph()
{
    flushMultiByte();
    // The builder takes the mark's format from its current key, so this comes before
    // endParagraph(). The paragraph gets the properties in force at its end, not at its start.
    m_builder.setFormat(m_state.chr);
    m_builder.endParagraph(m_state.para);
}

void RtfReader::fontTableWord(const RtfToken& t)
{
    if (t.text == "f") {
        // A new \f also ends the previous entry, for tables that omit the ';'.
        finishFontEntry();
        m_fontPending = true;
        m_fontEntry = FontEntry();
        m_fontEntry.number = t.value;
        m_fontCharset = -1;
        m_fontCpg = 0;
        m_fontName.clear();
        m_fontNameText.clear();
    } else if (t.text == "fcharset") {
        m_fontCharset = t.value;
    } else if (t.text == "cpg") {
        m_fontCpg = t.value > 0 && t.value < 100000 ? t.value : 0;
    } else if (t.text == "u" && t.hasParam && m_fontPending && t.value >= -32768 &&
               t.value <= 65535) {
        // Bytes read so far belong before this character, so they are decoded first.
        flushFontNameBytes();
        m_fontNameText.append(
            QChar(RtfDocumentBuilder::safe(char16_t(t.value < 0 ? t.value + 65536 : t.value))));
        m_ucSkip = m_state.uc;
    } else if (t.text == "uc") {
        m_state.uc = clampInt(t.value, 0, 0xFFFF);
    }
}

void RtfReader::fontTableText(std::string_view bytes)
{
    if (!m_fontPending)
        return;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == ';') {
            finishFontEntry();
            return; // anything after the ';' in the same entry is not part of the name
        }
        m_fontName.append(bytes[i]);
    }
}

// An explicit \cpg wins over \fcharset; 0 means the entry gives no code page.
int RtfReader::fontEntryCodePage() const
{
    if (m_fontCpg != 0)
        return m_fontCpg;
    return m_fontCharset >= 0 ? codepage::forCharset(m_fontCharset, 0) : 0;
}

void RtfReader::flushFontNameBytes()
{
    if (m_fontName.isEmpty())
        return;
    // A font's name is written in the document's code page even when its text is not.
    const int cp = fontEntryCodePage();
    // Symbol fonts have ordinary names, so their private code page is not used for decoding the
    // name.
    const int nameCp = (cp == 0 || cp == codepage::SymbolPrivate) ? m_ansiCodePage : cp;
    if (codepage::isMultiByte(nameCp)) {
        m_fontNameText += m_decoder.decodeMultiByte(nameCp, m_fontName);
    } else {
        const auto& table = m_decoder.table(nameCp);
        for (char c : m_fontName)
            m_fontNameText.append(QChar(table[static_cast<unsigned char>(c)]));
    }
    m_fontName.clear();
}

void RtfReader::finishFontEntry()
{
    if (!m_fontPending)
        return;
    // Cleared first, which makes repeated calls for one entry harmless: the ';', the closing brace
    // and the next \f can each lead here.
    m_fontPending = false;
    flushFontNameBytes();
    int cp = fontEntryCodePage();
    m_fontEntry.name = m_fontNameText.trimmed();
    // Must follow the decoding above, since the choice depends on the finished name.
    if (cp == codepage::SymbolPrivate &&
        m_fontEntry.name.compare(u"Symbol", Qt::CaseInsensitive) == 0)
        cp = codepage::SymbolGreek;
    m_fontEntry.codePage = cp;
    m_formats.setFont(m_fontEntry);
    m_cachedFont = -2;
}

// Each ';' ends one entry. In \colortbl;\red255\green0\blue0; the first finds no component set and
// stores the automatic colour at index 0, and the second stores red at index 1, which \cf1 then
// selects. Entries beyond kMaxEntries are dropped.
void RtfReader::colorTableText(std::string_view bytes)
{
    for (char c : bytes) {
        if (c != ';' || m_formats.colors.size() >= RtfFormatTable::kMaxEntries)
            continue;
        if (m_colorSet)
            m_formats.colors.emplace_back(QColor(m_red, m_green, m_blue));
        else
            m_formats.colors.emplace_back(std::nullopt);
        m_formats.invalidate();
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
    }
}

} // namespace rtf
