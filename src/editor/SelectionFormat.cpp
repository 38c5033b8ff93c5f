/*
 * Fills the result's FontPatch base first, then its alignment, over the same range.
 */
#include "SelectionFormat.h"

#include "editor/DocumentFormat.h"

#include <cmath>

SelectionFormat readSelectionFormat(const QTextDocument& doc, int start, int end)
{
    SelectionFormat f;
    static_cast<FontPatch&>(f) = docformat::selectionFont(doc, start, end);
    f.alignment = docformat::alignment(doc, start, end);
    return f;
}

QString sizeBoxText(double points)
{
    // 10.4 becomes 10.9 and floors to 10.
    return QString::number(int(std::floor(points + 0.5)));
}
