/*
 * Turns a project's page, contents and font settings into the texts of a dialog, checks the edited
 * texts, and writes them back. bookSetupValues fills a BookSetupValues from the project,
 * checkBookSetup reports the first field that fails, and applyBookSetup stores the result; it does
 * not repeat the range checks, so it must follow a passed check. Margins and custom paper sides
 * are shown rounded, so the values also carry the stored number and the text first shown for it.
 * bookSetupMargin and bookSetupPaper compare the two, which keeps an untouched box from changing
 * the project. Typed numbers are all read by bookSetupNumber.
 */
#include "BookSetup.h"

#include "base/Translate.h"
#include "base/Units.h"
#include "model/BookPage.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QLocale>
#include <cmath>

namespace {
// Callers pass the literal marked with QT_TRANSLATE_NOOP, which only registers it for translation;
// the lookup happens here, when the check fails.
BookSetupCheck fail(BookSetupField field, int tab, const char* message)
{
    return {field, tab, trc("BookSetup", message)};
}

// A margin or line measure: not a number, below, above; each with its message.
struct RangeRule
{
    // Both limits are themselves allowed values, given in the unit of the text box.
    double low, high;
    const char *notNumber, *tooLow, *tooHigh;
};

// Gives nullopt when the text passes, so a caller returns only when it gets a value. The number
// test comes first because the two comparisons need a value.
std::optional<BookSetupCheck> checkRange(const QString& text, const RangeRule& r,
                                         BookSetupField field, int tab)
{
    const std::optional<double> n = bookSetupNumber(text);
    if (!n)
        return fail(field, tab, r.notNumber);
    // Compared in single precision, as the value is stored, so "0.1" is not below 0.1.
    const float v = float(*n);
    if (v < float(r.low))
        return fail(field, tab, r.tooLow);
    if (v > float(r.high))
        return fail(field, tab, r.tooHigh);
    return std::nullopt;
}
} // namespace

// Each is {minSteps, maxSteps, factor}: MarginField's 1 to 40 steps at factor 10 are 0.1 to 4
// inches, LineBreakField's 1 to 50 at 100 are 0.01 to 0.5. The same limits stand as literals in
// checkBookSetup, so change both together, or the up-down could offer a value the check refuses.
const SteppedField ColumnsField{1, 4, 1};
const SteppedField MarginField{1, 40, 10};
const SteppedField LineBreakField{1, 50, 100};
const SteppedField ChordSpaceField{1, 10, 10};

// Reads with the C locale, so the decimal sign is a point whatever the user's language. Empty text
// is not a number and gives nullopt.
std::optional<double> bookSetupNumber(const QString& text)
{
    bool ok = false;
    const double n = QLocale::c().toDouble(text.trimmed(), &ok);
    // Without the finite test a NaN would pass checkRange, since it compares false with both
    // limits.
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return n;
}

// With MarginField, "0.25" is 2.5 steps and gives 2 (halves go to the even step), "0.35" lands
// near 3.5, and "9" is 90 steps and gives 40.
std::optional<int> SteppedField::stepsForText(const QString& text) const
{
    const std::optional<double> n = bookSetupNumber(text);
    if (!n)
        return std::nullopt;
    const double steps = *n * factor;
    // The limits are applied while the value is still a double; converting a huge number to int
    // first would be undefined.
    if (steps > maxSteps)
        return maxSteps;
    if (steps < minSteps)
        return minSteps;
    return int(std::nearbyint(steps));
}

// The reverse of stepsForText: 25 steps at factor 100 give "0.25". The steps are not held to the
// range here.
QString SteppedField::textForSteps(int steps) const
{
    return QString::number(double(steps) / factor);
}

// Seven significant digits hide the noise of widening a float: 0.15f is 0.150000006 as a double
// and still shows as "0.15".
QString bookSetupNumberText(float value)
{
    return QString::number(double(value), 'g', 7).toLower();
}

// Scaling by f before rounding sets the precision: 12240 twips are 8.5 inches, rounded as 850
// hundredths and shown as "8.5". Sides with finer fractions lose them here, which is why
// bookSetupPaper can fall back on the stored paper.
QString paperSideText(float twips, paper::Unit unit)
{
    const double v = paper::fromTwips(twips, unit);
    const double f = unit == paper::Unit::Millimetres ? 1 : 100;
    return QString::number(std::round(v * f) / f);
}

// Three sources, in order: a named size ignores the side texts, an untouched custom paper is taken
// as stored, and anything else is parsed from the boxes.
std::optional<paper::Paper> bookSetupPaper(const BookSetupValues& v)
{
    paper::Paper p;
    if (v.paperSize != paper::Size::Custom) {
        // The stored sides count only if the paper was already custom and the unit is the same,
        // since the same digits in another unit mean another size. The empty test covers values
        // that never had a shown text.
        p = paper::named(v.paperSize);
    } else if (v.storedPaper.size == paper::Size::Custom && v.storedPaper.unit == v.paperUnit &&
               !v.shownPaperWidth.isEmpty() && v.paperWidth == v.shownPaperWidth &&
               v.paperHeight == v.shownPaperHeight) {
        p = v.storedPaper;
    } else {
        const std::optional<double> w = bookSetupNumber(v.paperWidth);
        const std::optional<double> h = bookSetupNumber(v.paperHeight);
        if (!w || !h)
            return std::nullopt;
        p = paper::custom(*w, *h, v.paperUnit);
    }
    // Set last in every case, so that the unit and orientation chosen in the dialog replace those
    // that came with the named or stored paper.
    p.unit = v.paperUnit;
    p.landscape = v.landscape;
    return p;
}

BookSetupValues bookSetupValues(const SbProject& p)
{
    BookSetupValues v;
    v.contentsHeading = p.tTOCHeading;
    v.columns = QString::number(p.iTOCColumns);
    // Left, right, top, bottom: bookSetupMargin, checkBookSetup and applyBookSetup index the
    // margins in this same order.
    const float margins[4] = {p.sLeftMargin, p.sRightMargin, p.sTopMargin, p.sBottomMargin};
    for (size_t i = 0; i < 4; ++i) {
        // The 10 must equal MarginField.factor. A stored 0.75 becomes 7.5, rounds to 8 steps and
        // shows as "0.8", while storedMargins keeps 0.75.
        v.margins[i] = MarginField.textForSteps(int(std::nearbyint(double(margins[i]) * 10)));
        v.shownMargins[i] = v.margins[i];
        v.storedMargins[i] = margins[i];
    }
    v.lineBreak = bookSetupNumberText(p.sLineBreak);
    v.chordSpace = bookSetupNumberText(p.sChordSpace);
    v.songNumber = p.fDisplaySongNumber;
    v.footerText = p.tFooterText;
    v.cantorelleText = p.fCantorelleText;
    const paper::Paper sheet = bookpage::paperOf(p);
    v.paperSize = sheet.size;
    v.paperUnit = sheet.unit;
    v.landscape = sheet.landscape;
    v.paperWidth = paperSideText(sheet.width, sheet.unit);
    v.paperHeight = paperSideText(sheet.height, sheet.unit);
    v.storedPaper = sheet;
    v.shownPaperWidth = v.paperWidth;
    v.shownPaperHeight = v.paperHeight;
    const bookpage::Pagination pagination = bookpage::paginationOf(p);
    v.keepStanzas = pagination.keepStanzas;
    v.pageNumbers = pagination.pageNumbers;
    v.contentsHeadingFont = p.ContentsHeadingFont;
    v.contentsFont = p.ContentsFont;
    v.chordFont = p.ChordFont;
    v.titleFont = p.TitleFont;
    v.defaultSongFont = p.DefaultSongFont;
    return v;
}

// The index must be 0 to 3. With 0.75 stored and "0.8" shown, an unchanged box gives 0.75, and so
// does typing "0.8" again; "0.7" gives 0.7.
std::optional<float> bookSetupMargin(const BookSetupValues& v, int i)
{
    const size_t k = size_t(i);
    if (!v.shownMargins[k].isEmpty() && v.margins[k] == v.shownMargins[k])
        return v.storedMargins[k];
    if (const std::optional<double> n = bookSetupNumber(v.margins[k]))
        return float(*n);
    return std::nullopt;
}

// The order matters beyond which message wins: the text area is computed from margins and paper
// sides that the earlier steps have already found to be numbers.
BookSetupCheck checkBookSetup(const BookSetupValues& v)
{
    const RangeRule margin{
        0.1, 4,
        QT_TRANSLATE_NOOP("BookSetup",
                          "Page margins must be numeric values between 0.1 and 4 inches."),
        QT_TRANSLATE_NOOP("BookSetup", "Page margins cannot be less than 0.1 inches"),
        QT_TRANSLATE_NOOP("BookSetup", "Page margins cannot be greater than 4 inches")};
    const BookSetupField marginFields[4] = {BookSetupField::Margin0, BookSetupField::Margin1,
                                            BookSetupField::Margin2, BookSetupField::Margin3};
    for (int i = 0; i < 4; ++i)
        if (auto f = checkRange(v.margins[size_t(i)], margin, marginFields[i], 1))
            return *f;
    if (v.paperSize == paper::Size::Custom) {
        const bool mm = v.paperUnit == paper::Unit::Millimetres;
        const QString range = mm ? trc("BookSetup", "between %1 and %2 millimetres")
                                       .arg(paper::MinSideInches * 25.4)
                                       .arg(paper::MaxSideInches * 25.4)
                                 : trc("BookSetup", "between %1 and %2 inches")
                                       .arg(paper::MinSideInches)
                                       .arg(paper::MaxSideInches);
        const struct
        {
            const QString& text;
            BookSetupField field;
            const char* what;
        } sides[] = {
            {v.paperWidth, BookSetupField::PaperWidth, QT_TRANSLATE_NOOP("BookSetup", "width")},
            {v.paperHeight, BookSetupField::PaperHeight, QT_TRANSLATE_NOOP("BookSetup", "height")}};
        for (const auto& side : sides) {
            const std::optional<double> n = bookSetupNumber(side.text);
            // The 0 is only a filler for text that is no number; the !n test below comes first and
            // rejects it.
            const double twips = n ? paper::toTwips(*n, v.paperUnit) : 0;
            // Compared in whole twips, as the side is stored.
            if (!n || std::round(twips) < paper::MinSideInches * units::TwipsPerInch ||
                std::round(twips) > paper::MaxSideInches * units::TwipsPerInch)
                return {side.field, 1,
                        trc("BookSetup", "The paper's %1 must be a number %2.")
                            .arg(trc("BookSetup", side.what), range)};
        }
    }
    // Custom sides have passed by now, so the default paper is only a formal fallback.
    const paper::Paper sheet = bookSetupPaper(v).value_or(paper::Paper());
    const double pageWidth = double(sheet.pageWidth()) / units::TwipsPerInch;
    const double pageHeight = double(sheet.pageHeight()) / units::TwipsPerInch;
    // Narrower than this, every line of every song would run past the paper's edge.
    const double textWidth = pageWidth - double(bookSetupMargin(v, 0).value_or(0)) -
                             double(bookSetupMargin(v, 1).value_or(0));
    // The small tolerance absorbs single-precision margins: on 5 inch paper, 0.1 and 3.9 leave
    // about 0.9999999 inches, which must count as 1.
    if (textWidth < MinTextWidthInches - 1e-6)
        return {BookSetupField::Margin0, 1,
                trc("BookSetup", "The left and right margins leave %1 inches for the text; "
                                 "they must leave at least %2 inch.")
                    .arg(QLocale::c().toString(textWidth, 'f', 2),
                         QLocale::c().toString(MinTextWidthInches, 'g', 3))};
    // Lower than this, no line of a song would fit between the title and the footer.
    const double textHeight = pageHeight - double(bookSetupMargin(v, 2).value_or(0)) -
                              double(bookSetupMargin(v, 3).value_or(0));
    if (textHeight < MinTextHeightInches - 1e-6)
        return {BookSetupField::Margin2, 1,
                trc("BookSetup", "The top and bottom margins leave %1 inches for the text; "
                                 "they must leave at least %2 inch.")
                    .arg(QLocale::c().toString(textHeight, 'f', 2),
                         QLocale::c().toString(MinTextHeightInches, 'g', 3))};

    const std::optional<double> columns = bookSetupNumber(v.columns);
    // Whole numbers are required before the range is looked at, so "2.5" gets the integer message,
    // "0" and "5" those for too few and too many, and "2.0" is accepted.
    if (!columns || *columns != std::floor(*columns))
        return fail(
            BookSetupField::Columns, 0,
            QT_TRANSLATE_NOOP("BookSetup",
                              "Number of columns must be an integer value between 1 and 4."));
    if (*columns < 1)
        return fail(
            BookSetupField::Columns, 0,
            QT_TRANSLATE_NOOP("BookSetup", "Table of contents must have at least one column"));
    if (*columns > 4)
        return fail(BookSetupField::Columns, 0,
                    QT_TRANSLATE_NOOP("BookSetup", "Table of contents can only have four columns"));

    const RangeRule lineBreak{
        0.01, 0.5,
        QT_TRANSLATE_NOOP("BookSetup", "Line break must be a value between 0.01 and 0.5 inches."),
        QT_TRANSLATE_NOOP("BookSetup", "Line break cannot be less than 0.01 inches."),
        QT_TRANSLATE_NOOP("BookSetup", "Line break cannot be greater than 0.5 inches.")};
    if (auto f = checkRange(v.lineBreak, lineBreak, BookSetupField::LineBreak, 1))
        return *f;
    const RangeRule chordSpace{
        0.1, 1,
        QT_TRANSLATE_NOOP("BookSetup", "Chord space must be a value between 0.1 and 1 inches."),
        QT_TRANSLATE_NOOP("BookSetup", "Chord space cannot be less than 0.1 inches."),
        QT_TRANSLATE_NOOP("BookSetup", "Chord space cannot be greater than 1 inch.")};
    if (auto f = checkRange(v.chordSpace, chordSpace, BookSetupField::ChordSpace, 1))
        return *f;

    // The project file keeps these texts in Windows-1252; refuse what it cannot hold
    // rather than let it turn into question marks on saving.
    auto storable = [](const QString& text, BookSetupField field, int tab, const QString& what) {
        const QString bad = win1252::describeUnencodable(text);
        return bad.isEmpty()
                   ? std::optional<BookSetupCheck>()
                   : BookSetupCheck{field, tab,
                                    trc("BookSetup", "The %1 cannot hold %2.").arg(what, bad)};
    };
    if (auto f = storable(v.contentsHeading, BookSetupField::ContentsHeading, 0,
                          trc("BookSetup", "table of contents heading")))
        return *f;
    if (auto f =
            storable(v.footerText, BookSetupField::FooterText, 2, trc("BookSetup", "footer text")))
        return *f;
    // The entries refer to the fonts inside v rather than copying them. A font added to
    // BookSetupValues needs a row here to have its name checked.
    const struct
    {
        const SbFont& font;
        BookSetupField field;
        int tab;
        const char* what;
    } fonts[] = {
        {v.contentsHeadingFont, BookSetupField::ContentsHeadingFont, 0,
         QT_TRANSLATE_NOOP("BookSetup", "name of the contents heading font")},
        {v.contentsFont, BookSetupField::ContentsFont, 0,
         QT_TRANSLATE_NOOP("BookSetup", "name of the contents font")},
        {v.chordFont, BookSetupField::ChordFont, 1,
         QT_TRANSLATE_NOOP("BookSetup", "name of the chord font")},
        {v.titleFont, BookSetupField::TitleFont, 2,
         QT_TRANSLATE_NOOP("BookSetup", "name of the song title font")},
        {v.defaultSongFont, BookSetupField::DefaultSongFont, 3,
         QT_TRANSLATE_NOOP("BookSetup", "name of the default song font")},
    };
    for (const auto& f : fonts)
        if (auto bad = storable(f.font.FontName, f.field, f.tab, trc("BookSetup", f.what)))
            return *bad;
    // A default BookSetupCheck has field None, which ok() reads as passed.
    return {};
}

// A number that cannot be read leaves the project's own value in place, and so does a paper that
// bookSetupPaper cannot build.
void applyBookSetup(const BookSetupValues& v, SbProject& p)
{
    p.ContentsHeadingFont = v.contentsHeadingFont;
    p.ContentsFont = v.contentsFont;
    p.ChordFont = v.chordFont;
    p.TitleFont = v.titleFont;
    p.DefaultSongFont = v.defaultSongFont;
    p.tTOCHeading = v.contentsHeading;
    p.iTOCColumns = int16_t(bookSetupNumber(v.columns).value_or(p.iTOCColumns));
    float* margins[4] = {&p.sLeftMargin, &p.sRightMargin, &p.sTopMargin, &p.sBottomMargin};
    for (int i = 0; i < 4; ++i)
        *margins[i] = bookSetupMargin(v, i).value_or(*margins[i]);
    p.sLineBreak = float(bookSetupNumber(v.lineBreak).value_or(p.sLineBreak));
    p.sChordSpace = float(bookSetupNumber(v.chordSpace).value_or(p.sChordSpace));
    p.fDisplaySongNumber = v.songNumber;
    p.fCantorelleText = v.cantorelleText;
    p.tFooterText = v.footerText;
    if (const std::optional<paper::Paper> sheet = bookSetupPaper(v))
        bookpage::setPaper(p, *sheet);
    bookpage::setPagination(p, {v.keepStanzas, v.pageNumbers});
    // Set even when no value differs from before.
    p.Changed = true;
}
