#pragma once
#include <QString>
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

    bool operator==(const SbFont& o) const
    {
        return FontName == o.FontName && Description == o.Description && Bold == o.Bold &&
               Italic == o.Italic && Underline == o.Underline && Size == o.Size && Color == o.Color;
    }
    bool operator!=(const SbFont& o) const { return !(*this == o); }
};
