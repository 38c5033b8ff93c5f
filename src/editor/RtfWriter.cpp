#include "RtfWriter.h"

#include "base/Units.h"
#include "chords/MarkerChars.h"
#include "model/Win1252.h"

#include <QTextBlock>
#include <QTextDocument>

#include <array>
#include <cmath>
#include <cstring>

namespace rtf {
namespace {

constexpr double kTwipsPerPixel = units::TwipsPerPixel;
const char kHex[] = "0123456789abcdef";

int alignCode(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return 2;
    if (a & Qt::AlignJustify)
        return 3;
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return 1;
    return 0;
}

template <typename Buffer> void appendNumber(Buffer& out, int value)
{
    char buf[12];
    char* end = buf + sizeof buf;
    char* p = end;
    unsigned v = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0)
        *--p = '-';
    out.append(p, std::size_t(end - p));
}

// Printable ASCII that RTF takes literally.
constexpr std::array<bool, 128> kPlainTable = [] {
    std::array<bool, 128> t{};
    for (int c = 0x20; c < 0x7F; ++c)
        t[std::size_t(c)] = c != '\\' && c != '{' && c != '}';
    return t;
}();
inline bool isPlain(char16_t c)
{
    return c < 128 && kPlainTable[c];
}

// Appends one character as RTF. needSpace says a control word was just written, so
// a literal character must be set off from it.
template <typename Buffer>
void appendChar(Buffer& out, bool& needSpace, char16_t c, bool inFontTable)
{
    if (c >= 0x20 && c < 0x80 && !(inFontTable && c == ';')) {
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        else if (needSpace)
            out += ' ';
        out += char(c);
        needSpace = false;
        return;
    }
    if ((c == '\t' || c == 0x2028) && !inFontTable) {
        out += c == '\t' ? "\\tab" : "\\line";
        needSpace = true;
        return;
    }
    const int b = c < 0x80 ? int(c) : win1252::byteFor(c);
    if (b >= 0) {
        out += "\\'";
        out += kHex[b >> 4];
        out += kHex[b & 15];
    } else {
        out += "\\u";
        appendNumber(out, int16_t(c)); // RTF numbers are signed 16-bit
        out += '?';
    }
    needSpace = false;
}

} // namespace

RtfWriter::RtfWriter(const QTextDocument* doc) : doc_(doc)
{
    const QFont f = doc_->defaultFont();
    defaultFamily_ = f.family();
    const double pt = f.pointSizeF();
    defaultHalfPoints_ = pt > 0 ? int(std::lround(pt * 2)) : 24;
    const QList<QTextFormat> all = doc_->allFormats();
    formats_.assign(all.begin(), all.end());
    runIndexOfFormat_.assign(formats_.size(), -1);
}

int RtfWriter::fontIndex(const QString& family)
{
    const auto found = fontIndex_.constFind(family);
    if (found != fontIndex_.constEnd())
        return found.value();
    fonts_.push_back(family);
    fontIndex_.insert(family, int(fonts_.size() - 1));
    return int(fonts_.size() - 1);
}

int RtfWriter::colorIndex(QRgb rgb)
{
    rgb &= 0xFFFFFF;
    const auto found = colorIndex_.constFind(rgb);
    if (found != colorIndex_.constEnd())
        return found.value();
    colors_.push_back(rgb);
    colorIndex_.insert(rgb, int(colors_.size()));
    return int(colors_.size());
}

RtfWriter::RunAttrs RtfWriter::makeRunAttrs(const QTextCharFormat& f)
{
    RunAttrs a;
    const QStringList families = f.fontFamilies().toStringList();
    // Names are stored trimmed, as the reader gives them back.
    QString family = families.isEmpty() ? QString() : families.first().trimmed();
    if (family.isEmpty())
        family = defaultFamily_.trimmed();
    a.font = fontIndex(family);
    const double pt = f.fontPointSize();
    a.halfPoints = pt > 0 ? int(std::lround(pt * 2)) : defaultHalfPoints_;
    a.bold = f.fontWeight() >= QFont::DemiBold;
    a.italic = f.fontItalic();
    a.underline = f.fontUnderline();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        a.color = colorIndex(f.foreground().color().rgb());
    return a;
}

const RtfWriter::RunAttrs& RtfWriter::runAttrs(int formatIndex)
{
    if (formatIndex < 0 || std::size_t(formatIndex) >= formats_.size()) {
        runs_.push_back(makeRunAttrs(QTextCharFormat()));
        return runs_.back();
    }
    int& slot = runIndexOfFormat_[std::size_t(formatIndex)];
    if (slot < 0) {
        runs_.push_back(makeRunAttrs(formats_[std::size_t(formatIndex)].toCharFormat()));
        slot = int(runs_.size() - 1);
    }
    return runs_[std::size_t(slot)];
}

RtfWriter::ParaAttrs RtfWriter::paraAttrs(const QTextBlockFormat& f) const
{
    ParaAttrs p;
    p.align = alignCode(f.alignment());
    p.leftIndent = int(std::lround(f.leftMargin() * kTwipsPerPixel));
    p.firstIndent = int(std::lround(f.textIndent() * kTwipsPerPixel));
    return p;
}

RtfWriter::ParaAttrs RtfWriter::paraAttrsOf(int formatIndex)
{
    if (formatIndex < 0 || std::size_t(formatIndex) >= formats_.size())
        return ParaAttrs();
    if (formatIndex != lastParaIndex_) {
        lastParaIndex_ = formatIndex;
        lastPara_ = paraAttrs(formats_[std::size_t(formatIndex)].toBlockFormat());
    }
    return lastPara_;
}

void RtfWriter::word(const char* w)
{
    const std::size_t len = std::strlen(w);
    char* dst = out_.tail(len + 1);
    *dst++ = '\\';
    std::memcpy(dst, w, len);
    out_.commit(dst + len);
    needSpace_ = true;
}

void RtfWriter::word(const char* w, int value)
{
    word(w);
    appendNumber(out_, value);
}

void RtfWriter::writeParagraph(const ParaAttrs& p)
{
    word("pard");
    static const char* const kAlign[] = {nullptr, "qr", "qc", "qj"};
    if (p.align != 0)
        word(kAlign[p.align]);
    if (p.leftIndent != 0)
        word("li", p.leftIndent);
    if (p.firstIndent != 0)
        word("fi", p.firstIndent);
}

void RtfWriter::switchTo(const RunAttrs& a)
{
    if (a.font != current_.font)
        word("f", a.font);
    if (a.halfPoints != current_.halfPoints)
        word("fs", a.halfPoints);
    if (a.bold != current_.bold)
        a.bold ? word("b") : word("b", 0);
    if (a.italic != current_.italic)
        a.italic ? word("i") : word("i", 0);
    if (a.underline != current_.underline)
        a.underline ? word("ul") : word("ulnone");
    if (a.color != current_.color)
        word("cf", a.color);
    current_ = a;
}

void RtfWriter::text(const QChar* s, qsizetype n)
{
    // Room for the longest form of every character ("\u-32768?" or "\line "), written
    // through a pointer; a local flag keeps the compiler from reloading the member
    // after every byte stored.
    char* dst = out_.tail(std::size_t(n) * 10 + 1);
    bool needSpace = needSpace_;
    qsizetype i = 0;
    while (i < n) {
        // Most song text is plain ASCII: copy such stretches in a tight loop.
        if (isPlain(s[i].unicode())) {
            if (needSpace)
                *dst++ = ' ';
            needSpace = false;
            do {
                *dst++ = char(s[i++].unicode());
            } while (i < n && isPlain(s[i].unicode()));
            continue;
        }
        const char16_t c = s[i++].unicode();
        int b = -1;
        if (c == markup::ChordOpen)
            b = 0x8b;
        else if (c == markup::ChordClose)
            b = 0x9b;
        else if (c != '\t' && c != 0x2028)
            b = c < 0x80 && c != '\\' && c != '{' && c != '}' ? int(c) : -2;
        if (b >= 0) {
            *dst++ = '\\';
            *dst++ = '\'';
            *dst++ = kHex[b >> 4];
            *dst++ = kHex[b & 15];
            needSpace = false;
            continue;
        }
        // Everything else is rare: take the general path.
        std::string tmp;
        appendChar(tmp, needSpace, c, false);
        std::memcpy(dst, tmp.data(), tmp.size());
        dst += tmp.size();
    }
    out_.commit(dst);
    needSpace_ = needSpace;
}

QByteArray RtfWriter::write()
{
    out_.clear();
    out_.reserve(std::size_t(doc_->characterCount()) * 3 / 2 + 256);
    const QString raw = doc_->toRawText();
    word("viewkind4");
    word("uc", 1);
    ParaAttrs para;
    bool first = true;
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        const ParaAttrs p = paraAttrsOf(block.blockFormatIndex());
        if (first || p != para)
            writeParagraph(p);
        para = p;
        first = false;
        // Fragments follow each other, so their positions add up without asking.
        int pos = block.position();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int len = frag.length();
            if (len <= 0)
                continue;
            switchTo(runAttrs(frag.charFormatIndex()));
            text(raw.constData() + pos, len);
            pos += len;
        }
        // The paragraph mark carries the block's own character format, which sets the
        // height of its line on the song sheet. A block that was never given one (built
        // in code without a character format) leaves its mark in the text's format.
        const QTextCharFormat mark = block.charFormat();
        if (pos == block.position() || mark.hasProperty(QTextFormat::FontPointSize) ||
            mark.hasProperty(QTextFormat::FontFamilies))
            switchTo(runAttrs(block.charFormatIndex()));
        word("par");
        out_ += "\r\n";
        needSpace_ = false;
    }
    out_ += "}\r\n";
    QByteArray result = header();
    result.append(out_.data(), qsizetype(out_.size()));
    return result;
}

RtfWriter::RtfWriter() : doc_(nullptr)
{
    defaultFamily_ = QFont().family();
}

// Fonts and colours enter their tables at first use, as write() has them, so a
// format's attributes are made when a run first needs them.
int RtfWriter::addFormat(const QTextCharFormat& f)
{
    formats_.push_back(f);
    runIndexOfFormat_.push_back(-1);
    return int(formats_.size() - 1);
}

void RtfWriter::beginParagraph(const QTextBlockFormat& f)
{
    const ParaAttrs p = paraAttrs(f);
    if (!started_) {
        out_.clear();
        out_.reserve(4096);
        word("viewkind4");
        word("uc", 1);
    }
    if (!started_ || p != para_)
        writeParagraph(p);
    para_ = p;
    started_ = true;
}

void RtfWriter::run(int format, QStringView s)
{
    if (s.isEmpty())
        return;
    switchTo(runAttrs(format));
    text(s.data(), s.size());
}

void RtfWriter::endParagraph(int markFormat)
{
    switchTo(runAttrs(markFormat));
    word("par");
    out_ += "\r\n";
    needSpace_ = false;
}

QByteArray RtfWriter::finish()
{
    out_ += "}\r\n";
    QByteArray result = header();
    result.append(out_.data(), qsizetype(out_.size()));
    return result;
}

QByteArray RtfWriter::header() const
{
    std::string h = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        h += "{\\f";
        appendNumber(h, int(i));
        h += "\\fnil\\fcharset0 ";
        bool needSpace = false;
        for (QChar c : fonts_[i])
            appendChar(h, needSpace, c.unicode(), true);
        h += ";}";
    }
    h += "}\r\n{\\colortbl ;";
    for (QRgb c : colors_) {
        h += "\\red";
        appendNumber(h, qRed(c));
        h += "\\green";
        appendNumber(h, qGreen(c));
        h += "\\blue";
        appendNumber(h, qBlue(c));
        h += ';';
    }
    h += "}\r\n";
    return QByteArray(h.data(), qsizetype(h.size()));
}

} // namespace rtf
