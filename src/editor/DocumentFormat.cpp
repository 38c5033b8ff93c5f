/*
 * Reads and changes character and paragraph formats over a range of a QTextDocument. Character
 * reads walk the text fragments through forEachCharFormat, and selectionFont narrows their formats
 * down to what they share; character writes turn a FontPatch into a QTextCharFormat and merge it.
 * Paragraph properties take a separate path through uniformBlocks and mergeBlocks. These helpers
 * clamp the range first, so callers may pass positions outside the text. No state is kept between
 * calls.
 */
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
    // characterCount() includes the final paragraph mark: a document holding "ab" counts 3, so its
    // last position is 2.
    return std::max(0, doc.characterCount() - 1);
}

void clampRange(const QTextDocument& doc, int& start, int& end)
{
    const int last = textEnd(doc);
    // The order matters: end is clamped against the already clamped start, so a reversed range
    // becomes empty at start. With a text end of 10, 7 to 3 becomes 7 to 7.
    start = std::clamp(start, 0, last);
    end = std::clamp(end, start, last);
}

// The format typing at pos takes, as a caret there reports it: the character
// before pos, or the first one when pos starts a paragraph, or the paragraph mark's
// format when the paragraph is empty.
QTextCharFormat formatAt(const QTextDocument& doc, int pos)
{
    const QTextBlock b = doc.findBlock(pos);
    // A block's length includes its separator, so a length of 1 means an empty paragraph without
    // fragments.
    if (b.length() <= 1)
        return b.charFormat();
    // In a paragraph starting at 10, a caret at 10 reads character 10, and a caret at 12 reads
    // character 11.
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
    // The first block may begin before start, so fragments that end at or before start are
    // skipped. A fragment that overlaps the range is reported once, however many characters it
    // has. Paragraph marks are not in fragments: a range holding just a paragraph break never
    // calls f.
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

// Returns the value get reads from the paragraphs of the range, or nothing as soon as two differ.
// The loop body runs before its condition is tested, so an empty range still reads the paragraph
// that start is in.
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

// Stops at end - 1 so that a paragraph beginning exactly at end is left alone, matching the
// b.position() < end test in uniformBlocks. With "ab" and "cd" as paragraphs, the range 0 to 3
// ends where "cd" starts; selecting up to 2 changes "ab" alone. An empty range still changes the
// paragraph it stands in, unlike mergeChars.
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
    // QTextDocument reports a paragraph break as U+2029, which stops written with "\r" or "\n"
    // would not match by themselves.
    if (c == QChar::ParagraphSeparator)
        return stops.contains(u'\r') || stops.contains(u'\n') || stops.contains(c);
    return stops.contains(c);
}

} // namespace

QTextCharFormat charFormatOf(const FontPatch& p)
{
    // Starts with no properties set. Merging touches just the properties present, so attributes
    // missing from the patch stay as they are in the text.
    QTextCharFormat f;
    if (p.name && !p.name->isEmpty())
        f.setFontFamilies(QStringList(*p.name));
    if (p.size && *p.size > 0)
        f.setFontPointSize(*p.size);
    if (p.bold)
        f.setFontWeight(*p.bold ? QFont::Bold : QFont::Normal);
    if (p.italic)
        f.setFontItalic(*p.italic);
    if (p.underline)
        f.setFontUnderline(*p.underline);
    if (p.strikeOut)
        f.setFontStrikeOut(*p.strikeOut);
    if (p.color)
        f.setForeground(colorFromBgr(*p.color));
    return f;
}

FontPatch fontPatchOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    FontPatch p;
    p.name = familyOf(f, doc);
    p.size = pointsOf(f, doc);
    p.bold = isBold(f);
    p.italic = f.fontItalic();
    p.underline = f.fontUnderline();
    if (f.hasProperty(QTextFormat::FontStrikeOut))
        p.strikeOut = f.fontStrikeOut();
    p.color = colorOf(f);
    return p;
}

bool isBold(const QTextCharFormat& f)
{
    return f.fontWeight() >= QFont::DemiBold;
}

QString familyOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    // Only the first family of the list counts; fallback families after it are ignored.
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() || families.first().isEmpty() ? doc.defaultFont().family()
                                                            : families.first();
}

double pointsOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    // fontPointSize() is 0 when the format sets no point size.
    const double pt = f.fontPointSize();
    return pt > 0 ? pt : doc.defaultFont().pointSizeF();
}

uint32_t colorOf(const QTextCharFormat& f)
{
    // A brush with style NoBrush is treated like a missing one, so both read as 0.
    if (!f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush)
        return 0;
    return bgrFromColor(f.foreground().color());
}

FontPatch selectionFont(const QTextDocument& doc, int start, int end)
{
    std::optional<FontPatch> shared;
    // The first format seeds the patch and later ones remove what differs. Once no attribute is
    // left the walk ends early, as further text could not bring one back.
    forEachCharFormat(doc, start, end, [&](const QTextCharFormat& f) {
        const FontPatch p = fontPatchOf(f, doc);
        if (!shared)
            shared = p;
        else
            shared->keepShared(p);
        return shared->any();
    });
    // Nothing was visited when the range holds no fragment, such as a lone paragraph break; every
    // attribute then reads as empty.
    return shared.value_or(FontPatch());
}

void setSelectionFont(QTextDocument* doc, int start, int end, const FontPatch& patch)
{
    mergeChars(doc, start, end, charFormatOf(patch));
}

std::optional<QString> fontName(const QTextDocument& doc, int start, int end)
{
    // Builds the whole shared patch and keeps one field, as the other single-attribute readers do.
    // To read several attributes, call selectionFont once instead of walking the range for each.
    return selectionFont(doc, start, end).name;
}

void setFontName(QTextDocument* doc, int start, int end, const QString& family)
{
    // An empty family is dropped by charFormatOf, so the merge then changes nothing.
    setSelectionFont(doc, start, end, FontPatch::of(&FontPatch::name, family));
}

std::optional<double> fontSize(const QTextDocument& doc, int start, int end)
{
    return selectionFont(doc, start, end).size;
}

void setFontSize(QTextDocument* doc, int start, int end, double points)
{
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(points > 0))
        return;
    setSelectionFont(doc, start, end, FontPatch::of(&FontPatch::size, points));
}

std::optional<bool> bold(const QTextDocument& doc, int start, int end)
{
    return selectionFont(doc, start, end).bold;
}

void setBold(QTextDocument* doc, int start, int end, bool on)
{
    setSelectionFont(doc, start, end, FontPatch::of(&FontPatch::bold, on));
}

std::optional<bool> italic(const QTextDocument& doc, int start, int end)
{
    return selectionFont(doc, start, end).italic;
}

void setItalic(QTextDocument* doc, int start, int end, bool on)
{
    setSelectionFont(doc, start, end, FontPatch::of(&FontPatch::italic, on));
}

std::optional<bool> underline(const QTextDocument& doc, int start, int end)
{
    return selectionFont(doc, start, end).underline;
}

void setUnderline(QTextDocument* doc, int start, int end, bool on)
{
    setSelectionFont(doc, start, end, FontPatch::of(&FontPatch::underline, on));
}

std::optional<uint32_t> color(const QTextDocument& doc, int start, int end)
{
    return selectionFont(doc, start, end).color;
}

void setColor(QTextDocument* doc, int start, int end, uint32_t bgr)
{
    // A colour of 0 is set as a foreground like any other value; it does not clear the property
    // back to automatic.
    setSelectionFont(doc, start, end, FontPatch::of(&FontPatch::color, bgr));
}

std::optional<int> alignment(const QTextDocument& doc, int start, int end)
{
    return uniformBlocks<int>(doc, start, end, [](const QTextBlockFormat& f) {
        const Qt::Alignment a = f.alignment();
        // Centre is tested first, then right; whatever remains, including a paragraph with no
        // alignment set, reads as left.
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
    // Values other than AlignRight and AlignCentre fall back to left.
    f.setAlignment(alignment == AlignRight    ? Qt::AlignRight
                   : alignment == AlignCentre ? Qt::AlignHCenter
                                              : Qt::AlignLeft);
    mergeBlocks(doc, start, end, f);
}

std::optional<int> leftIndent(const QTextDocument& doc, int start, int end)
{
    return uniformBlocks<int>(doc, start, end, [](const QTextBlockFormat& f) {
        // Rounding instead of truncating lets a value survive the trip through pixels: 100 twips
        // at 15 per pixel are stored as 6.67 or so, and the product may come back slightly under
        // 100.
        return int(std::lround(f.leftMargin() * kTwipsPerPixel));
    });
}

void setLeftIndent(QTextDocument* doc, int start, int end, int twips)
{
    QTextBlockFormat f;
    // kTwipsPerPixel is a double, so the division keeps fractions of a pixel.
    f.setLeftMargin(twips / kTwipsPerPixel);
    mergeBlocks(doc, start, end, f);
}

int spanForward(const QTextDocument& doc, int pos, const QString& stops)
{
    const int last = textEnd(doc);
    pos = std::clamp(pos, 0, last);
    // In "ab cd" with a space as the stop, position 0 moves to 2, just before the space. Starting
    // on a stop character returns pos unchanged.
    while (pos < last && !inStops(doc.characterAt(pos), stops))
        ++pos;
    return pos;
}

int spanBackward(const QTextDocument& doc, int pos, const QString& stops)
{
    pos = std::clamp(pos, 0, textEnd(doc));
    // Tests the character before pos, so the result lies just after the stop: in "ab cd", position
    // 5 moves back to 3. A pos already behind a stop stays where it is.
    while (pos > 0 && !inStops(doc.characterAt(pos - 1), stops))
        --pos;
    return pos;
}

} // namespace docformat
