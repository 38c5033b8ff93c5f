#include "SelectionFormat.h"

#include "editor/DocumentFormat.h"

#include <cmath>

SelectionFormat readSelectionFormat(const QTextDocument& doc, int start, int end)
{
    SelectionFormat f;
    f.color = docformat::color(doc, start, end);
    f.bold = docformat::bold(doc, start, end);
    f.italic = docformat::italic(doc, start, end);
    f.underline = docformat::underline(doc, start, end);
    f.size = docformat::fontSize(doc, start, end);
    f.fontName = docformat::fontName(doc, start, end);
    f.alignment = docformat::alignment(doc, start, end);
    return f;
}

QString sizeBoxText(double points)
{
    return QString::number(int(std::floor(points + 0.5)));
}
