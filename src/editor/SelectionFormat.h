#pragma once
#include "base/FontPatch.h"

#include <QString>
#include <optional>

class QTextDocument;

// The character and paragraph format of a selection as the formatting toolbar
// mirrors it: the font the selection's characters share and the paragraphs'
// alignment; each value is empty when the selection is mixed.
struct SelectionFormat : FontPatch
{
    std::optional<int> alignment; // docformat::Alignment
};

SelectionFormat readSelectionFormat(const QTextDocument& doc, int start, int end);

// The size box's text for a size: whole points, halves rounded up ("10.5" -> "11").
QString sizeBoxText(double points);
