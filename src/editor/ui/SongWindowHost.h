#pragma once
#include "chords/ChordDisplay.h"
#include "editor/SelectionFormat.h"

#include <QString>
#include <optional>

class SbProject;
class UserInteraction;
class frmSong;

// What a song window needs from the frame that holds it: the open project, the
// user-interaction seam, the "song windows open maximized" setting and a word when
// it activates or closes, so that the frame can refresh its menus and forget it.
class SongWindowHost
{
public:
    virtual ~SongWindowHost() = default;
    virtual SbProject* project() = 0;
    virtual UserInteraction& ui() = 0;
    virtual bool songWindowsMaximized() const = 0;
    virtual void setSongWindowsMaximized(bool maximized) = 0;
    virtual void songWindowActivated(frmSong* window) = 0;
    virtual void songWindowClosed(frmSong* window) = 0;

    // The chord grid's selected chord; none while no chord button is selected.
    virtual std::optional<QString> selectedChord() const { return std::nullopt; }
    // From a window's editing rules: the layout marker in force at its caret (the
    // grid follows it), the format to mirror in the toolbar, and a change of its
    // undo list (the Undo and Redo commands follow it).
    virtual void layoutInForce(frmSong* window, const QString& layoutTitle, const QString& keyName)
    {
        (void)window, (void)layoutTitle, (void)keyName;
    }
    virtual void selectionFormatChanged(frmSong* window, const SelectionFormat& format)
    {
        (void)window, (void)format;
    }
    virtual void undoStateChanged(frmSong* window) { (void)window; }
    // The window's text or copyright has just changed from unchanged (the frame
    // shows that the book has unsaved changes).
    virtual void songEdited(frmSong* window) { (void)window; }
    // The caret moved: the key in force there and the chord it stands in.
    virtual void caretChordChanged(frmSong* window, const chorddisplay::CaretChord& at)
    {
        (void)window, (void)at;
    }
};
