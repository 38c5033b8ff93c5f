#pragma once
#include <QString>

#include "editor/UndoKind.h"

#include <optional>

// The decisions that keep a song's markers whole while it is edited, made over the
// editor's plain text (markup::plainText) and positions in it. The song editor's
// controller (editor/ui/MarkerEditing) asks them before the editor acts on a key,
// after the selection moves and before text comes in from outside.
namespace markerrules {

// What a key press stands for in the undo history.
enum class KeyKind { Navigation, Modifier, Backspace, Delete, Enter, Space, Character };

// The undo kind a key stores before the editor acts on it, or none for keys that
// change nothing (arrows, Home, End, Insert, the modifier keys) and for Ctrl
// combinations, which are handled one by one.
std::optional<UndoKind> undoKindForKey(KeyKind key, bool ctrlOnly);

// What to do with Backspace or Delete over an empty selection.
struct Deletion
{
    bool refuse = false;  // swallow the key and beep
    int removeStart = -1; // when set: remove [removeStart, removeEnd) instead of
    int removeEnd = -1;   // the one character the editor would
    bool handled() const { return refuse || removeStart >= 0; }
};
// Backspace with the caret at pos: a whole chord or layout marker goes when the
// character before the caret is one of its brackets; inside a layout marker the
// key is refused. A bracket whose partner is missing is removed alone, so a
// damaged marker never takes the rest of the song with it.
Deletion backspace(const QString& text, int pos);
// Delete with the caret at pos, the same for the character after the caret.
Deletion forwardDelete(const QString& text, int pos);

// True when [start, end) holds only whole markers: walking it, no closing bracket
// comes before its opening one and every opened marker is closed. Chord and layout
// markers are counted apart, so a « is never closed by a ›.
bool holdsWholeMarkers(const QString& text, int start, int end);

// A removal or replacement of [start, end) that would leave half a marker, or
// that reaches into a layout marker; word deletions (Ctrl+Backspace) are checked
// with it before the editor makes them.
bool mayRemove(const QString& text, int start, int end);

// Typing at pos over an empty selection takes the song's default colour unless
// the caret is inside a chord (chord names stay red) or a layout marker.
bool typingTakesDefaultColor(const QString& text, int pos);

// Whether a chord, an empty chord or a page break may go in at pos: never inside a
// chord or a layout marker, where it would split the marker.
bool mayInsertMarkerAt(const QString& text, int pos);

// Text coming in from outside (a paste or a drop) keeps only whole markers: a
// lone bracket becomes the plain character it looks like (‹ « to <, › » to >), and
// when the text goes inside a chord, where no marker may nest, every bracket does.
// Page breaks stay. The text keeps its length, so formats stay in place.
struct Sanitized
{
    QString text;
    int changed = 0; // brackets made plain
};
Sanitized wholeMarkersOnly(const QString& incoming, bool insideChord);

// The layout marker text both marker dialogs insert: «, the key field, a space, the
// layout title, ». The key is a display name ("B flat", "C").
QString layoutMarkerText(const QString& keyDisplayName, const QString& layoutTitle);

} // namespace markerrules
