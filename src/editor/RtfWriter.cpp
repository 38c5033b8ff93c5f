#include "RtfWriter.h"

#include "base/Units.h"
#include "chords/MarkerChars.h"
#include "editor/DocumentFormat.h"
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

RtfWriter::RtfWriter(const QTextDocument* doc) : m_doc(doc)
{
    const QFont f = m_doc->defaultFont();
    m_defaultFamily = f.family();
    m_defaultFamilyKnown = true;
    const double pt = f.pointSizeF();
    m_defaultHalfPoints = pt > 0 ? int(std::lround(pt * 2)) : 24;
    const QList<QTextFormat> all = m_doc->allFormats();
    m_formats.assign(all.begin(), all.end());
    m_runIndexOfFormat.assign(m_formats.size(), -1);
}

int RtfWriter::fontIndex(const QString& family)
{
    const auto found = m_fontIndex.constFind(family);
    if (found != m_fontIndex.constEnd())
        return found.value();
    m_fonts.push_back(family);
    m_fontIndex.insert(family, int(m_fonts.size() - 1));
    return int(m_fonts.size() - 1);
}

int RtfWriter::colorIndex(QRgb rgb)
{
    rgb &= 0xFFFFFF;
    const auto found = m_colorIndex.constFind(rgb);
    if (found != m_colorIndex.constEnd())
        return found.value();
    m_colors.push_back(rgb);
    m_colorIndex.insert(rgb, int(m_colors.size()));
    return int(m_colors.size());
}

RtfWriter::RunAttrs RtfWriter::makeRunAttrs(const QTextCharFormat& f)
{
    RunAttrs a;
    const QStringList families = f.fontFamilies().toStringList();
    // Names are stored trimmed, as the reader gives them back.
    QString family = families.isEmpty() ? QString() : families.first().trimmed();
    if (family.isEmpty()) {
        // Asked only now: without a document it is the application's font, which
        // costs a font lookup that formats naming their family never need.
        if (!m_defaultFamilyKnown) {
            m_defaultFamily = QFont().family();
            m_defaultFamilyKnown = true;
        }
        family = m_defaultFamily.trimmed();
    }
    a.font = fontIndex(family);
    const double pt = f.fontPointSize();
    a.halfPoints = pt > 0 ? int(std::lround(pt * 2)) : m_defaultHalfPoints;
    a.bold = docformat::isBold(f);
    a.italic = f.fontItalic();
    a.underline = f.fontUnderline();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        a.color = colorIndex(f.foreground().color().rgb());
    return a;
}

const RtfWriter::RunAttrs& RtfWriter::runAttrs(int formatIndex)
{
    if (formatIndex < 0 || std::size_t(formatIndex) >= m_formats.size()) {
        m_runs.push_back(makeRunAttrs(QTextCharFormat()));
        return m_runs.back();
    }
    int& slot = m_runIndexOfFormat[std::size_t(formatIndex)];
    if (slot < 0) {
        m_runs.push_back(makeRunAttrs(m_formats[std::size_t(formatIndex)].toCharFormat()));
        slot = int(m_runs.size() - 1);
    }
    return m_runs[std::size_t(slot)];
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
    if (formatIndex < 0 || std::size_t(formatIndex) >= m_formats.size())
        return ParaAttrs();
    if (formatIndex != m_lastParaIndex) {
        m_lastParaIndex = formatIndex;
        m_lastPara = paraAttrs(m_formats[std::size_t(formatIndex)].toBlockFormat());
    }
    return m_lastPara;
}

void RtfWriter::word(const char* w)
{
    const std::size_t len = std::strlen(w);
    char* dst = m_out.tail(len + 1);
    *dst++ = '\\';
    std::memcpy(dst, w, len);
    m_out.commit(dst + len);
    m_needSpace = true;
}

void RtfWriter::word(const char* w, int value)
{
    word(w);
    appendNumber(m_out, value);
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
    if (a.font != m_current.font)
        word("f", a.font);
    if (a.halfPoints != m_current.halfPoints)
        word("fs", a.halfPoints);
    if (a.bold != m_current.bold)
        a.bold ? word("b") : word("b", 0);
    if (a.italic != m_current.italic)
        a.italic ? word("i") : word("i", 0);
    if (a.underline != m_current.underline)
        a.underline ? word("ul") : word("ulnone");
    if (a.color != m_current.color)
        word("cf", a.color);
    m_current = a;
}

void RtfWriter::text(const QChar* s, qsizetype n)
{
    // Room for the longest form of every character ("\u-32768?" or "\line "), written
    // through a pointer; a local flag keeps the compiler from reloading the member
    // after every byte stored.
    char* dst = m_out.tail(std::size_t(n) * 10 + 1);
    bool needSpace = m_needSpace;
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
    m_out.commit(dst);
    m_needSpace = needSpace;
}

QByteArray RtfWriter::write()
{
    m_out.clear();
    m_out.reserve(std::size_t(m_doc->characterCount()) * 3 / 2 + 256);
    const QString raw = m_doc->toRawText();
    word("viewkind4");
    word("uc", 1);
    ParaAttrs para;
    bool first = true;
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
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
        m_out += "\r\n";
        m_needSpace = false;
    }
    m_out += "}\r\n";
    return withHeader();
}

RtfWriter::RtfWriter() : m_doc(nullptr) {}

// Fonts and colours enter their tables at first use, as write() has them, so a
// format's attributes are made when a run first needs them.
int RtfWriter::addFormat(const QTextCharFormat& f)
{
    m_formats.push_back(f);
    m_runIndexOfFormat.push_back(-1);
    return int(m_formats.size() - 1);
}

void RtfWriter::beginParagraph(const QTextBlockFormat& f)
{
    const ParaAttrs p = paraAttrs(f);
    if (!m_started) {
        m_out.clear();
        m_out.reserve(4096);
        word("viewkind4");
        word("uc", 1);
    }
    if (!m_started || p != m_para)
        writeParagraph(p);
    m_para = p;
    m_started = true;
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
    m_out += "\r\n";
    m_needSpace = false;
}

QByteArray RtfWriter::finish()
{
    m_out += "}\r\n";
    return withHeader();
}

// The header and the body in one block of their exact size: a song keeps its RTF
// for as long as the book is open.
QByteArray RtfWriter::withHeader() const
{
    const std::string h = header();
    QByteArray result(qsizetype(h.size() + m_out.size()), Qt::Uninitialized);
    std::memcpy(result.data(), h.data(), h.size());
    if (m_out.size())
        std::memcpy(result.data() + h.size(), m_out.data(), m_out.size());
    return result;
}

std::string RtfWriter::header() const
{
    std::string h = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        h += "{\\f";
        appendNumber(h, int(i));
        h += "\\fnil\\fcharset0 ";
        bool needSpace = false;
        for (QChar c : m_fonts[i])
            appendChar(h, needSpace, c.unicode(), true);
        h += ";}";
    }
    h += "}\r\n{\\colortbl ;";
    for (QRgb c : m_colors) {
        h += "\\red";
        appendNumber(h, qRed(c));
        h += "\\green";
        appendNumber(h, qGreen(c));
        h += "\\blue";
        appendNumber(h, qBlue(c));
        h += ';';
    }
    h += "}\r\n";
    return h;
}

} // namespace rtf
