#pragma once
#include <QString>

#include <cstdint>
#include <optional>

class QTextDocument;

// The character and paragraph format of a selection as the formatting toolbar
// mirrors it; each value is empty when the selection is mixed.
struct SelectionFormat
{
    std::optional<uint32_t> color; // 0x00BBGGRR
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<double> size; // points
    std::optional<QString> fontName;
    std::optional<int> alignment; // docformat::Alignment
};

SelectionFormat readSelectionFormat(const QTextDocument& doc, int start, int end);

// The size box's text for a size: whole points, halves rounded up ("10.5" -> "11").
QString sizeBoxText(double points);

// The font a selection had before a marker went in, put back afterwards so that
// typing goes on in it. The colour is not part of it: markers bring their own.
struct StoredFont
{
    std::optional<QString> name;
    std::optional<double> size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
};
