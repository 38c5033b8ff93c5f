/*
 * Prepares the font that a font dialog opens on and turns the dialog's choice back into a patch.
 * The two functions are used as a pair: the font from fontForDialog must be the `shown` of
 * fontDialogAnswer, since a value counts as changed only by comparison with it.
 */
#include "FontDialogValues.h"

#include <QFontDatabase>
#include <QFontInfo>

QFont fontForDialog(const FontPatch& preset, const QFont& base)
{
    QFont font = base;
    if (preset.name && !preset.name->isEmpty()) {
        font.setFamily(*preset.name);
        // The missing family is set first because QFontInfo resolves the font as it stands and
        // names the family really drawn.
        if (!QFontDatabase::hasFamily(*preset.name))
            font.setFamily(QFontInfo(font).family());
    }
    if (preset.size && *preset.size > 0)
        font.setPointSizeF(*preset.size);
    // A style the preset lacks opens as off, whatever base has; left off, it comes back absent.
    font.setBold(preset.bold.value_or(false));
    font.setItalic(preset.italic.value_or(false));
    font.setUnderline(preset.underline.value_or(false));
    font.setStrikeOut(preset.strikeOut.value_or(false));
    return font;
}

namespace {
// The chosen value, unless it is what the dialog showed: then the preset's.
template <class T>
std::optional<T> keepUnlessChanged(const std::optional<T>& preset, const T& shown, const T& chosen)
{
    return chosen == shown ? preset : std::optional<T>(chosen);
}
} // namespace

FontPatch fontDialogAnswer(const FontPatch& preset, const QFont& shown, const QFont& chosen)
{
    FontPatch answer;
    answer.name = keepUnlessChanged(preset.name, shown.family(), chosen.family());
    answer.size = keepUnlessChanged(preset.size, shown.pointSizeF(), chosen.pointSizeF());
    answer.bold = keepUnlessChanged(preset.bold, shown.bold(), chosen.bold());
    answer.italic = keepUnlessChanged(preset.italic, shown.italic(), chosen.italic());
    answer.underline = keepUnlessChanged(preset.underline, shown.underline(), chosen.underline());
    answer.strikeOut = keepUnlessChanged(preset.strikeOut, shown.strikeOut(), chosen.strikeOut());
    answer.color = preset.color;
    return answer;
}
