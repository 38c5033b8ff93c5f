#pragma once
#include "base/Paper.h"
#include "model/SbFont.h"

#include <QString>
#include <array>
#include <optional>

class SbProject;

// The book setup dialog's fields as text, the way the user edits them.
struct BookSetupValues
{
    QString contentsHeading;
    QString columns;
    std::array<QString, 4> margins; // left, right, top, bottom
    // The margins as stored and the texts first shown for them: a box still showing
    // its first text keeps the stored value, not the tenth it was rounded to.
    std::array<float, 4> storedMargins{};
    std::array<QString, 4> shownMargins;
    QString lineBreak;
    QString chordSpace;
    bool songNumber = true;
    QString footerText;
    bool cantorelleText = true;
    // The paper: a named size (its sides shown, not edited) or custom sides typed in
    // the unit chosen. A box still showing its first text keeps the stored side.
    paper::Size paperSize = paper::Size::Letter;
    QString paperWidth, paperHeight;
    paper::Unit paperUnit = paper::Unit::Inches;
    bool landscape = false;
    paper::Paper storedPaper;
    QString shownPaperWidth, shownPaperHeight;
    bool keepStanzas = false;
    bool pageNumbers = false;
    SbFont contentsHeadingFont, contentsFont, chordFont, titleFont, defaultSongFont;
};

enum class BookSetupField {
    None,
    Margin0,
    Margin1,
    Margin2,
    Margin3,
    PaperWidth,
    PaperHeight,
    Columns,
    LineBreak,
    ChordSpace,
    ContentsHeading,
    FooterText,
    ContentsHeadingFont,
    ContentsFont,
    ChordFont,
    TitleFont,
    DefaultSongFont
};

struct BookSetupCheck
{
    BookSetupField field = BookSetupField::None;
    int tab = 0; // the tab that holds the field: 0 "Contents", 1 "Page setup"
    QString message;
    bool ok() const { return field == BookSetupField::None; }
};

// A text box's number, the way the dialog reads it: plain decimal notation with a
// point, blanks around it allowed.
std::optional<double> bookSetupNumber(const QString& text);

// One text box with its up-down: the up-down counts whole steps of 1/factor inch
// (or of one column) between minSteps and maxSteps.
struct SteppedField
{
    int minSteps;
    int maxSteps;
    double factor;
    // The up-down's position for a typed text: the nearest step (halves to even),
    // the end of the range when the number lies beyond it; nullopt when the text is
    // not a number, which leaves the up-down where it is.
    std::optional<int> stepsForText(const QString& text) const;
    // The text the up-down writes into its box.
    QString textForSteps(int steps) const;
};
extern const SteppedField ColumnsField, MarginField, LineBreakField, ChordSpaceField;

// The values the dialog shows for a project: margins rounded to a tenth of an inch
// (halves to even), the other numbers as stored.
BookSetupValues bookSetupValues(const SbProject& project);

// The margin i (left, right, top, bottom) in inches that the values would store:
// the stored value while its box shows what it first showed, else the box's number.
std::optional<float> bookSetupMargin(const BookSetupValues& values, int i);

// The least width the left and right margins must leave for the text, in inches,
// and the least height the top and bottom margins must leave.
constexpr double MinTextWidthInches = 1.0;
constexpr double MinTextHeightInches = 1.0;

// A side of the paper as the boxes show it: whole millimetres, inches to the
// hundredth.
QString paperSideText(float twips, paper::Unit unit);
// The paper the values describe; nullopt when a custom side is not a number.
std::optional<paper::Paper> bookSetupPaper(const BookSetupValues& values);

// The checks, in order: margins left to bottom, the paper's custom sides (2 to 48
// inches), the width and height the margins leave for the text on that paper, columns, line break,
// chord space; the first failure wins. Bounds are inclusive. Last, the heading, the footer and the
// fonts' names must be storable in the project file's code page.
BookSetupCheck checkBookSetup(const BookSetupValues& values);

// Writes checked values into the project and marks it changed.
void applyBookSetup(const BookSetupValues& values, SbProject& project);

// Numbers in the boxes: the shortest decimal text of a stored single-precision value.
QString bookSetupNumberText(float value);
