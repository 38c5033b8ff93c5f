#pragma once
#include <QString>

#include <cstdint>
#include <functional>

class MarkerEditing;
class UserInteraction;

// The formatting toolbar's and Format menu's commands on a song editor's
// selection. Each that changes the format stores an undo step first (the font
// name and size boxes do not); none touches the markers' colours.
namespace songformat {

constexpr int IndentStep = 720; // twips

// Set the selection's font name (size) when it is mixed or differs.
void setFontName(MarkerEditing& m, const QString& name);
void setFontSize(MarkerEditing& m, double points);

void setBold(MarkerEditing& m, bool on);
void setItalic(MarkerEditing& m, bool on);
void setUnderline(MarkerEditing& m, bool on);
void setAlignment(MarkerEditing& m, int alignment); // docformat::Alignment

// Indent adds 720 twips (a mixed selection gets 720); outdent takes 720 away (a
// mixed selection gets 0). A negative result is refused: the indent stays.
void indent(MarkerEditing& m);
void outdent(MarkerEditing& m);

// Format → Font: the dialog preset with the selection's values that are not
// mixed; on Ok every value is set and the markers get their colours back. The
// undo step is stored before the dialog opens. cover hides the editor meanwhile.
// True when a font was applied.
bool formatFont(MarkerEditing& m, UserInteraction& ui, const std::function<void(bool)>& cover = {});

} // namespace songformat
