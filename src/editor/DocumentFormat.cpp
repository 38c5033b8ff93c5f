#include "DocumentFormat.h"

#include "base/Units.h"
#include "model/BgrColor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace docformat {
namespace {

constexpr double kTwipsPerPixel = units::TwipsPerPixel;

// The last valid position: the document's final paragraph mark is not text.
int textEnd(const QTextDocument& doc)
{
    return std::max(0, doc.characterCount() - 1);
}

void clampRange(const QTextDocument& doc, int& start, int& end)
{
    const int last = textEnd(doc);
    start = std::clamp(start, 0, last);
    end = std::clamp(end, start, last);
}

// The format typing at pos takes, as a caret there reports it: the character
// before pos, or the first one when pos starts a paragraph, or the paragraph mark's
// format when the paragraph is empty.
QTextCharFormat formatAt(const QTextDocument& doc, int pos)
{
    const QTextBlock b = doc.findBlock(pos);
    if (b.length() <= 1)
        return b.charFormat();
    const int at = pos == b.position() ? pos : pos - 1;
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (at >= frag.position() && at < frag.position() + frag.length())
            return frag.charFormat();
    }
    return b.charFormat();
}

// Calls f with the format of every character of [start, end), or with the format
// typing at start would take when the range is empty; stops when f returns false.
template <typename F> void forEachCharFormat(const QTextDocument& doc, int start, int end, F f)
{
    clampRange(doc, start, end);
    if (start == end) {
        f(formatAt(doc, start));
        return;
    }
    for (QTextBlock b = doc.findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (frag.position() + frag.length() <= start)
                continue;
            if (frag.position() >= end)
                break;
            if (!f(frag.charFormat()))
                return;
        }
    }
}

// The value every character of the range has, or nothing when they differ.
template <typename T, typename Get>
std::optional<T> uniform(const QTextDocument& doc, int start, int end, Get get)
{
    std::optional<T> value;
    bool mixed = false;
    forEachCharFormat(doc, start, end, [&](const QTextCharFormat& f) {
        const T v = get(f);
        if (value && !(*value == v)) {
            mixed = true;
            return false;
        }
        value = v;
        return true;
    });
    return mixed ? std::nullopt : value;
}

template <typename T, typename Get>
std::optional<T> uniformBlocks(const QTextDocument& doc, int start, int end, Get get)
{
    clampRange(doc, start, end);
    std::optional<T> value;
    QTextBlock b = doc.findBlock(start);
    do {
        const T v = get(b.blockFormat());
        if (value && !(*value == v))
            return std::nullopt;
        value = v;
        b = b.next();
    } while (b.isValid() && b.position() < end);
    return value;
}

void mergeChars(QTextDocument* doc, int start, int end, const QTextCharFormat& f)
{
    clampRange(*doc, start, end);
    if (start == end)
        return;
    QTextCursor c(doc);
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
}

void mergeBlocks(QTextDocument* doc, int start, int end, const QTextBlockFormat& f)
{
    clampRange(*doc, start, end);
    QTextCursor c(doc);
    c.setPosition(start);
    c.setPosition(end > start ? end - 1 : start, QTextCursor::KeepAnchor);
    c.mergeBlockFormat(f);
}

bool inStops(QChar c, const QString& stops)
{
    if (c == QChar::ParagraphSeparator)
        return stops.contains(u'\r') || stops.contains(u'\n') || stops.contains(c);
    return stops.contains(c);
}

} // namespace

QString familyOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() || families.first().isEmpty() ? doc.defaultFont().family()
                                                            : families.first();
}

double pointsOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    const double pt = f.fontPointSize();
    return pt > 0 ? pt : doc.defaultFont().pointSizeF();
}

std::optional<QString> fontName(const QTextDocument& doc, int start, int end)
{
    return uniform<QString>(doc, start, end,
                            [&](const QTextCharFormat& f) { return familyOf(f, doc); });
}

void setFontName(QTextDocument* doc, int start, int end, const QString& family)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList(family));
    mergeChars(doc, start, end, f);
}

std::optional<double> fontSize(const QTextDocument& doc, int start, int end)
{
    return uniform<double>(doc, start, end,
                           [&](const QTextCharFormat& f) { return pointsOf(f, doc); });
}

void setFontSize(QTextDocument* doc, int start, int end, double points)
{
    if (!(points > 0))
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeChars(doc, start, end, f);
}

std::optional<bool> bold(const QTextDocument& doc, int start, int end)
{
    return uniform<bool>(doc, start, end, [](const QTextCharFormat& f) {
        return f.fontWeight() >= QFont::DemiBold;
    });
}

void setBold(QTextDocument* doc, int start, int end, bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeChars(doc, start, end, f);
}

std::optional<bool> italic(const QTextDocument& doc, int start, int end)
{
    return uniform<bool>(doc, start, end, [](const QTextCharFormat& f) { return f.fontItalic(); });
}

void setItalic(QTextDocument* doc, int start, int end, bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeChars(doc, start, end, f);
}

std::optional<bool> underline(const QTextDocument& doc, int start, int end)
{
    return uniform<bool>(doc, start, end,
                         [](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void setUnderline(QTextDocument* doc, int start, int end, bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeChars(doc, start, end, f);
}

uint32_t colorOf(const QTextCharFormat& f)
{
    if (!f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush)
        return 0;
    return bgrFromColor(f.foreground().color());
}

std::optional<uint32_t> color(const QTextDocument& doc, int start, int end)
{
    return uniform<uint32_t>(doc, start, end, colorOf);
}

void setColor(QTextDocument* doc, int start, int end, uint32_t bgr)
{
    QTextCharFormat f;
    f.setForeground(colorFromBgr(bgr));
    mergeChars(doc, start, end, f);
}

std::optional<int> alignment(const QTextDocument& doc, int start, int end)
{
    return uniformBlocks<int>(doc, start, end, [](const QTextBlockFormat& f) {
        const Qt::Alignment a = f.alignment();
        if (a & Qt::AlignHCenter)
            return int(AlignCentre);
        if (a & (Qt::AlignRight | Qt::AlignTrailing))
            return int(AlignRight);
        return int(AlignLeft);
    });
}

void setAlignment(QTextDocument* doc, int start, int end, int alignment)
{
    QTextBlockFormat f;
    f.setAlignment(alignment == AlignRight    ? Qt::AlignRight
                   : alignment == AlignCentre ? Qt::AlignHCenter
                                              : Qt::AlignLeft);
    mergeBlocks(doc, start, end, f);
}

std::optional<int> leftIndent(const QTextDocument& doc, int start, int end)
{
    return uniformBlocks<int>(doc, start, end, [](const QTextBlockFormat& f) {
        return int(std::lround(f.leftMargin() * kTwipsPerPixel));
    });
}

void setLeftIndent(QTextDocument* doc, int start, int end, int twips)
{
    QTextBlockFormat f;
    f.setLeftMargin(twips / kTwipsPerPixel);
    mergeBlocks(doc, start, end, f);
}

int spanForward(const QTextDocument& doc, int pos, const QString& stops)
{
    const int last = textEnd(doc);
    pos = std::clamp(pos, 0, last);
    while (pos < last && !inStops(doc.characterAt(pos), stops))
        ++pos;
    return pos;
}

int spanBackward(const QTextDocument& doc, int pos, const QString& stops)
{
    pos = std::clamp(pos, 0, textEnd(doc));
    while (pos > 0 && !inStops(doc.characterAt(pos - 1), stops))
        --pos;
    return pos;
}

} // namespace docformat
