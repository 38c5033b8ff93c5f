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

constexpr int kMaxIndent = 22 * units::TwipsPerInch;

} // namespace

RtfReader::RtfReader(QTextDocument* doc, const QByteArray& bytes)
    : input_(bytes.constData()), inputSize_(std::size_t(bytes.size())),
      tokens_(bytes.constData(), std::size_t(bytes.size())),
      builder_(doc, &formats_, std::size_t(bytes.size()))
{
    stack_.reserve(16);
}

void RtfReader::run()
{
    // Nothing before the first group is part of the document.
    RtfToken t;
    do {
        t = tokens_.next();
    } while (t.kind != RtfToken::End && t.kind != RtfToken::GroupOpen);
    if (t.kind == RtfToken::End)
        return;
    for (;;) {
        t = tokens_.next();
        if (skipDepth_ > 0) {
            if (t.kind == RtfToken::GroupOpen) {
                ++skipDepth_;
                continue;
            }
            if (t.kind != RtfToken::GroupClose && t.kind != RtfToken::End)
                continue;
        }
        switch (t.kind) {
        case RtfToken::End:
            flushMultiByte();
            builder_.finish(state_.para);
            return;
        case RtfToken::GroupOpen:
            openGroup();
            break;
        case RtfToken::GroupClose:
            if (!closeGroup()) {
                flushMultiByte();
                builder_.finish(state_.para);
                return;
            }
            break;
        case RtfToken::ControlWord:
            if (ucSkip_ > 0) {
                --ucSkip_;
                break;
            }
            controlWord(t);
            break;
        case RtfToken::ControlSymbol:
            if (ucSkip_ > 0) {
                --ucSkip_;
                break;
            }
            controlSymbol(t.value);
            break;
        case RtfToken::HexByte:
            if (ucSkip_ > 0) {
                --ucSkip_;
                break;
            }
            hexByte(static_cast<unsigned char>(t.value));
            break;
        case RtfToken::Text:
            text(t.text);
            break;
        case RtfToken::Binary:
            if (ucSkip_ > 0)
                --ucSkip_;
            break; // binary data (pictures, objects) is never text
        }
    }
}

void RtfReader::openGroup()
{
    ucSkip_ = 0;
    if (overflow_ > 0 || stack_.size() >= kMaxDepth) {
        if (overflow_++ == 0)
            overflowBase_ = state_;
        return;
    }
    stack_.push_back(state_);
}

bool RtfReader::closeGroup()
{
    if (skipDepth_ > 0 && --skipDepth_ > 0)
        return true;
    ucSkip_ = 0;
    if (state_.dest == Dest::FontTable)
        finishFontEntry();
    if (overflow_ > 0) {
        --overflow_;
        state_ = overflowBase_;
        return true;
    }
    if (stack_.empty())
        return false;
    state_ = stack_.back();
    stack_.pop_back();
    return true;
}

void RtfReader::controlWord(const RtfToken& t)
{
    const ControlWord* w = findControlWord(t.text);
    if (!w)
        return;
    const int v = t.value;
    const bool on = !t.hasParam || v != 0;
    if (state_.dest == Dest::FontTable && w->cmd != Cmd::SkipDest) {
        fontTableWord(t);
        return;
    }
    State& s = state_;
    switch (w->cmd) {
    case Cmd::SkipDest:
        s.dest = Dest::Skip;
        skipDepth_ = 1;
        break;
    case Cmd::FontTable:
        s.dest = Dest::FontTable;
        break;
    case Cmd::ColorTable:
        s.dest = Dest::ColorTable;
        formats_.colors.clear();
        formats_.invalidate();
        colorSet_ = false;
        red_ = green_ = blue_ = 0;
        break;
    case Cmd::AnsiCodePage:
        if (t.hasParam && v > 0 && v < 100000) {
            ansiCodePage_ = v;
            cachedFont_ = -2;
        }
        break;
    case Cmd::Ansi:
        ansiCodePage_ = codepage::Windows1252;
        cachedFont_ = -2;
        break;
    case Cmd::Mac:
        ansiCodePage_ = 10000;
        cachedFont_ = -2;
        break;
    case Cmd::Pc:
        ansiCodePage_ = 437;
        cachedFont_ = -2;
        break;
    case Cmd::Pca:
        ansiCodePage_ = 850;
        cachedFont_ = -2;
        break;
    case Cmd::DefaultFont:
        formats_.defaultFont = v;
        formats_.invalidate();
        cachedFont_ = -2;
        break;
    case Cmd::Font:
        s.chr.font = t.hasParam ? v : -1;
        break;
    case Cmd::FontCharset:
    case Cmd::CodePage:
        break; // only meaningful in the font table
    case Cmd::FontSize:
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
            const int c = clampInt(v, 0, 255);
            (w->cmd == Cmd::Red ? red_ : w->cmd == Cmd::Green ? green_ : blue_) = c;
            colorSet_ = true;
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
        if (t.hasParam && v >= -32768 && v <= 65535) {
            emitChar(char16_t(v < 0 ? v + 65536 : v));
            ucSkip_ = s.uc;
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
        state_.dest = Dest::Skip;
        skipDepth_ = 1;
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
    if (ucSkip_ > 0) {
        const std::size_t skip = std::min<std::size_t>(std::size_t(ucSkip_), bytes.size());
        ucSkip_ -= int(skip);
        bytes.remove_prefix(skip);
    }
    switch (state_.dest) {
    case Dest::Body:
        if (!bytes.empty() && !state_.hidden)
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
    if (state_.dest == Dest::Body && !state_.hidden)
        bodyText(&c, 1);
    else if (state_.dest == Dest::FontTable && fontPending_)
        fontName_.append(c);
}

int RtfReader::codePageOf(int font)
{
    if (font != cachedFont_) {
        const FontEntry* e = formats_.font(font < 0 ? formats_.defaultFont : font);
        if (!e && font >= 0)
            e = formats_.font(formats_.defaultFont);
        cachedFont_ = font;
        cachedCodePage_ = e && e->codePage != 0 ? e->codePage : ansiCodePage_;
        cachedTable_ = codepage::isMultiByte(cachedCodePage_)
                           ? nullptr
                           : decoder_.table(cachedCodePage_).data();
    }
    return cachedCodePage_;
}

void RtfReader::bodyText(const char* bytes, std::size_t n)
{
    const int cp = codePageOf(state_.chr.font);
    if (cachedTable_) {
        flushMultiByte();
        builder_.setFormat(state_.chr);
        const std::size_t at = builder_.text().size();
        builder_.appendBytes(bytes, n, cachedTable_);
        if (sources_ && bytes >= input_ && bytes < input_ + inputSize_ &&
            builder_.text().size() == at + n)
            sources_->push_back({qint32(at), qint32(bytes - input_), qint32(n)});
        return;
    }
    if (!multiBytes_.isEmpty() && (cp != multiCodePage_ || multiKey_ != state_.chr))
        flushMultiByte();
    multiCodePage_ = cp;
    multiKey_ = state_.chr;
    multiBytes_.append(bytes, qsizetype(n));
}

void RtfReader::flushMultiByte()
{
    if (multiBytes_.isEmpty())
        return;
    const QString s = decoder_.decodeMultiByte(multiCodePage_, multiBytes_);
    multiBytes_.clear();
    builder_.setFormat(multiKey_);
    for (QChar c : s)
        builder_.append(c.unicode());
}

void RtfReader::emitChar(char16_t c)
{
    if (state_.dest != Dest::Body || state_.hidden)
        return;
    flushMultiByte();
    builder_.setFormat(state_.chr);
    builder_.append(c);
}

void RtfReader::paragraph()
{
    flushMultiByte();
    builder_.setFormat(state_.chr);
    builder_.endParagraph(state_.para);
}

void RtfReader::fontTableWord(const RtfToken& t)
{
    if (t.text == "f") {
        finishFontEntry();
        fontPending_ = true;
        fontEntry_ = FontEntry();
        fontEntry_.number = t.value;
        fontCharset_ = -1;
        fontCpg_ = 0;
        fontName_.clear();
        fontNameText_.clear();
    } else if (t.text == "fcharset") {
        fontCharset_ = t.value;
    } else if (t.text == "cpg") {
        fontCpg_ = t.value > 0 && t.value < 100000 ? t.value : 0;
    } else if (t.text == "u" && t.hasParam && fontPending_ && t.value >= -32768 &&
               t.value <= 65535) {
        flushFontNameBytes();
        fontNameText_.append(
            QChar(RtfDocumentBuilder::safe(char16_t(t.value < 0 ? t.value + 65536 : t.value))));
        ucSkip_ = state_.uc;
    } else if (t.text == "uc") {
        state_.uc = clampInt(t.value, 0, 0xFFFF);
    }
}

void RtfReader::fontTableText(std::string_view bytes)
{
    if (!fontPending_)
        return;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == ';') {
            finishFontEntry();
            return; // anything after the ';' in the same entry is not part of the name
        }
        fontName_.append(bytes[i]);
    }
}

int RtfReader::fontEntryCodePage() const
{
    if (fontCpg_ != 0)
        return fontCpg_;
    return fontCharset_ >= 0 ? codepage::forCharset(fontCharset_, 0) : 0;
}

void RtfReader::flushFontNameBytes()
{
    if (fontName_.isEmpty())
        return;
    // A font's name is written in the document's code page even when its text is not.
    const int cp = fontEntryCodePage();
    const int nameCp = (cp == 0 || cp == codepage::SymbolPrivate) ? ansiCodePage_ : cp;
    if (codepage::isMultiByte(nameCp)) {
        fontNameText_ += decoder_.decodeMultiByte(nameCp, fontName_);
    } else {
        const auto& table = decoder_.table(nameCp);
        for (char c : fontName_)
            fontNameText_.append(QChar(table[static_cast<unsigned char>(c)]));
    }
    fontName_.clear();
}

void RtfReader::finishFontEntry()
{
    if (!fontPending_)
        return;
    fontPending_ = false;
    flushFontNameBytes();
    int cp = fontEntryCodePage();
    fontEntry_.name = fontNameText_.trimmed();
    if (cp == codepage::SymbolPrivate &&
        fontEntry_.name.compare(u"Symbol", Qt::CaseInsensitive) == 0)
        cp = codepage::SymbolGreek;
    fontEntry_.codePage = cp;
    formats_.setFont(fontEntry_);
    cachedFont_ = -2;
}

void RtfReader::colorTableText(std::string_view bytes)
{
    for (char c : bytes) {
        if (c != ';' || formats_.colors.size() >= RtfFormatTable::kMaxEntries)
            continue;
        if (colorSet_)
            formats_.colors.emplace_back(QColor(red_, green_, blue_));
        else
            formats_.colors.emplace_back(std::nullopt);
        formats_.invalidate();
        colorSet_ = false;
        red_ = green_ = blue_ = 0;
    }
}

} // namespace rtf
