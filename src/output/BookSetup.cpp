#include "BookSetup.h"

#include "base/Translate.h"
#include "base/Units.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QLocale>
#include <cmath>

namespace {
BookSetupCheck fail(BookSetupField field, int tab, const char* message)
{
    return {field, tab, QString::fromLatin1(message)};
}

// A margin or line measure: not a number, below, above; each with its message.
struct RangeRule
{
    double low, high;
    const char *notNumber, *tooLow, *tooHigh;
};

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

const SteppedField ColumnsField{1, 4, 1};
const SteppedField MarginField{1, 40, 10};
const SteppedField LineBreakField{1, 50, 100};
const SteppedField ChordSpaceField{1, 10, 10};

std::optional<double> bookSetupNumber(const QString& text)
{
    bool ok = false;
    const double n = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return n;
}

std::optional<int> SteppedField::stepsForText(const QString& text) const
{
    const std::optional<double> n = bookSetupNumber(text);
    if (!n)
        return std::nullopt;
    const double steps = *n * factor;
    if (steps > maxSteps)
        return maxSteps;
    if (steps < minSteps)
        return minSteps;
    return int(std::nearbyint(steps));
}

QString SteppedField::textForSteps(int steps) const
{
    return QString::number(double(steps) / factor);
}

QString bookSetupNumberText(float value)
{
    return QString::number(double(value), 'g', 7).toLower();
}

BookSetupValues bookSetupValues(const SbProject& p)
{
    BookSetupValues v;
    v.contentsHeading = p.tTOCHeading;
    v.columns = QString::number(p.iTOCColumns);
    const float margins[4] = {p.sLeftMargin, p.sRightMargin, p.sTopMargin, p.sBottomMargin};
    for (size_t i = 0; i < 4; ++i) {
        v.margins[i] = MarginField.textForSteps(int(std::nearbyint(double(margins[i]) * 10)));
        v.shownMargins[i] = v.margins[i];
        v.storedMargins[i] = margins[i];
    }
    v.lineBreak = bookSetupNumberText(p.sLineBreak);
    v.chordSpace = bookSetupNumberText(p.sChordSpace);
    v.songNumber = p.fDisplaySongNumber;
    v.footerText = p.tFooterText;
    v.cantorelleText = p.fCantorelleText;
    v.contentsHeadingFont = p.ContentsHeadingFont;
    v.contentsFont = p.ContentsFont;
    v.chordFont = p.ChordFont;
    v.titleFont = p.TitleFont;
    v.defaultSongFont = p.DefaultSongFont;
    return v;
}

std::optional<float> bookSetupMargin(const BookSetupValues& v, int i)
{
    const size_t k = size_t(i);
    if (!v.shownMargins[k].isEmpty() && v.margins[k] == v.shownMargins[k])
        return v.storedMargins[k];
    if (const std::optional<double> n = bookSetupNumber(v.margins[k]))
        return float(*n);
    return std::nullopt;
}

BookSetupCheck checkBookSetup(const BookSetupValues& v)
{
    const RangeRule margin{0.1, 4, "Page margins must be numeric values between 0.1 and 4 inches.",
                           "Page margins cannot be less than 0.1 inches",
                           "Page margins cannot be greater than 4 inches"};
    const BookSetupField marginFields[4] = {BookSetupField::Margin0, BookSetupField::Margin1,
                                            BookSetupField::Margin2, BookSetupField::Margin3};
    for (int i = 0; i < 4; ++i)
        if (auto f = checkRange(v.margins[size_t(i)], margin, marginFields[i], 1))
            return *f;
    // Narrower than this, every line of every song would run past the paper's edge.
    const double textWidth = units::PageWidthInches - double(bookSetupMargin(v, 0).value_or(0)) -
                             double(bookSetupMargin(v, 1).value_or(0));
    if (textWidth < MinTextWidthInches - 1e-6)
        return {BookSetupField::Margin0, 1,
                trc("BookSetup", "The left and right margins leave %1 inches for the text; "
                                 "they must leave at least %2 inch.")
                    .arg(QLocale::c().toString(textWidth, 'f', 2),
                         QLocale::c().toString(MinTextWidthInches, 'g', 3))};

    const std::optional<double> columns = bookSetupNumber(v.columns);
    if (!columns || *columns != std::floor(*columns))
        return fail(BookSetupField::Columns, 0,
                    "Number of columns must be an integer value between 1 and 4.");
    if (*columns < 1)
        return fail(BookSetupField::Columns, 0, "Table of contents must have at least one column");
    if (*columns > 4)
        return fail(BookSetupField::Columns, 0, "Table of contents can only have four columns");

    const RangeRule lineBreak{0.01, 0.5, "Line break must be a value between 0.01 and 0.5 inches.",
                              "Line break cannot be less than 0.01 inches.",
                              "Line break cannot be greater than 0.5 inches."};
    if (auto f = checkRange(v.lineBreak, lineBreak, BookSetupField::LineBreak, 1))
        return *f;
    const RangeRule chordSpace{0.1, 1, "Chord space must be a value between 0.1 and 1 inches.",
                               "Chord space cannot be less than 0.1 inches.",
                               "Chord space cannot be greater than 1 inch."};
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
    const struct
    {
        const SbFont& font;
        BookSetupField field;
        int tab;
        const char* what;
    } fonts[] = {
        {v.contentsHeadingFont, BookSetupField::ContentsHeadingFont, 0,
         "name of the contents heading font"},
        {v.contentsFont, BookSetupField::ContentsFont, 0, "name of the contents font"},
        {v.chordFont, BookSetupField::ChordFont, 1, "name of the chord font"},
        {v.titleFont, BookSetupField::TitleFont, 2, "name of the song title font"},
        {v.defaultSongFont, BookSetupField::DefaultSongFont, 3, "name of the default song font"},
    };
    for (const auto& f : fonts)
        if (auto bad = storable(f.font.FontName, f.field, f.tab, QString::fromLatin1(f.what)))
            return *bad;
    return {};
}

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
    p.Changed = true;
}
