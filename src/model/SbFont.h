#pragma once
#include "base/FontPatch.h"

#include <QString>
#include <cmath>
#include <cstdint>

// A stored font description. The project holds five of them (song, title, chord,
// contents and contents heading). Applying one to a drawing surface or to an
// editor selection is done by the output and editor code, which know those targets.
class SbFont
{
public:
    QString FontName = QStringLiteral("Arial");
    QString Description;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int16_t Size = 10;
    uint32_t Color = 0; // 0x00BBGGRR
    QString FileError;

    // Every attribute but the description, as a patch.
    FontPatch patch() const
    {
        FontPatch p;
        p.name = FontName;
        p.size = Size;
        p.bold = Bold;
        p.italic = Italic;
        p.underline = Underline;
        p.color = Color;
        return p;
    }
    // Takes the attributes the patch has, but an empty name and a size that is not
    // a whole number of points from 1 to 32767 once rounded (halves up), which a
    // stored font cannot hold.
    void apply(const FontPatch& p)
    {
        if (p.name && !p.name->isEmpty())
            FontName = *p.name;
        if (p.size && std::isfinite(*p.size)) {
            const double rounded = std::floor(*p.size + 0.5);
            if (rounded >= 1 && rounded <= 32767)
                Size = int16_t(rounded);
        }
        Bold = p.bold.value_or(Bold);
        Italic = p.italic.value_or(Italic);
        Underline = p.underline.value_or(Underline);
        Color = p.color.value_or(Color);
    }

    bool operator==(const SbFont& o) const
    {
        return FontName == o.FontName && Description == o.Description && Bold == o.Bold &&
               Italic == o.Italic && Underline == o.Underline && Size == o.Size && Color == o.Color;
    }
    bool operator!=(const SbFont& o) const { return !(*this == o); }
};
