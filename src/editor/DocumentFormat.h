#pragma once
#include "base/FontPatch.h"
#include "base/Units.h"
#include <QString>
#include <QTextCharFormat>

#include <cstdint>
#include <optional>

class QTextDocument;

// Format queries and changes over a range [start, end) of a rich-text document, as a
// song window applies them to its selection. A read gives an empty optional when the
// range is not uniform ("mixed"). An empty range reads the format that typing at
// start would take (the character before it); writes to an empty range change nothing.
// Paragraph properties apply to every paragraph the range touches.
namespace docformat {

// The one converter between a font patch and a character format. charFormatOf sets
// exactly the attributes the patch has (an empty name or a size not above 0 is not
// set), ready to be merged into text. fontPatchOf reads every attribute of a format:
// an unset family or size is the document's default, the colour is 0x00BBGGRR with
// the automatic colour reading as black (0), and strike-out only when the format sets
// it, since song files do not keep it.
QTextCharFormat charFormatOf(const FontPatch& patch);
FontPatch fontPatchOf(const QTextCharFormat& format, const QTextDocument& doc);
// Bold is a weight of DemiBold or more.
bool isBold(const QTextCharFormat& format);
QString familyOf(const QTextCharFormat& format, const QTextDocument& doc);
double pointsOf(const QTextCharFormat& format, const QTextDocument& doc);
uint32_t colorOf(const QTextCharFormat& format);

// The attributes every character of the range shares; the mixed ones are empty.
FontPatch selectionFont(const QTextDocument& doc, int start, int end);
// Merges the patch into every character of the range.
void setSelectionFont(QTextDocument* doc, int start, int end, const FontPatch& patch);

// One attribute of selectionFont() and setSelectionFont().
std::optional<QString> fontName(const QTextDocument& doc, int start, int end);
void setFontName(QTextDocument* doc, int start, int end, const QString& family);

std::optional<double> fontSize(const QTextDocument& doc, int start, int end); // points
void setFontSize(QTextDocument* doc, int start, int end, double points);

std::optional<bool> bold(const QTextDocument& doc, int start, int end);
void setBold(QTextDocument* doc, int start, int end, bool on);
std::optional<bool> italic(const QTextDocument& doc, int start, int end);
void setItalic(QTextDocument* doc, int start, int end, bool on);
std::optional<bool> underline(const QTextDocument& doc, int start, int end);
void setUnderline(QTextDocument* doc, int start, int end, bool on);

std::optional<uint32_t> color(const QTextDocument& doc, int start, int end);
void setColor(QTextDocument* doc, int start, int end, uint32_t bgr);

using units::AlignCentre;
using units::AlignLeft;
using units::Alignment;
using units::AlignRight;
// Justified paragraphs read as left.
std::optional<int> alignment(const QTextDocument& doc, int start, int end);
void setAlignment(QTextDocument* doc, int start, int end, int alignment);

std::optional<int> leftIndent(const QTextDocument& doc, int start, int end); // twips
void setLeftIndent(QTextDocument* doc, int start, int end, int twips);

// Moves from pos over characters not in stops and returns the position before the
// first character of stops, or the end of the text. A paragraph break counts as
// "\r" and "\n", so stops holding either stops at line ends.
int spanForward(const QTextDocument& doc, int pos, const QString& stops);
// The same backwards: the position after the nearest character of stops before pos,
// or 0.
int spanBackward(const QTextDocument& doc, int pos, const QString& stops);

} // namespace docformat
