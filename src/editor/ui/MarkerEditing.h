#pragma once
#include "editor/SelectionFormat.h"
#include "editor/UndoHistory.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QDropEvent;
class QTextCursor;
class QTextEdit;
class QWidget;
class UserInteraction;

// Makes an ordinary QTextEdit safe for song markup and gives it the song editor's
// behaviour: keys that would split a marker remove it whole or are refused with a
// beep, a selection only ever holds whole markers, layout markers are locked,
// typing outside chords takes the song's default colour, chords go in where the
// user clicks, and every edit first stores an undo snapshot.
//
// It talks to the window around it through setters (the song's default colour,
// the chord grid's selected chord) and signals (the layout in force, the format
// at the caret, the undo buttons), so it works on a bare editor in tests.
class MarkerEditing : public QObject
{
    Q_OBJECT
public:
    MarkerEditing(QTextEdit* editor, UserInteraction& ui, QObject* parent = nullptr);
    ~MarkerEditing() override;

    QTextEdit* editor() const { return m_edit; }
    UndoHistory& history() { return *m_history; }

    // The colour of the project's default song font, which typing outside markers takes.
    void setDefaultColor(uint32_t bgr) { m_defaultColor = bgr; }
    uint32_t defaultColor() const { return m_defaultColor; }
    // The chord grid's selected chord; none when no chord button is selected. While
    // one is, the editor shows the chord-insertion pointer and a click inserts it.
    void setSelectedChord(std::optional<QString> chord);
    bool chordPointer() const { return m_chord.has_value(); }

    // Inside a chord or layout marker at pos (0 or less: the caret).
    bool isInChord(int pos = 0) const;
    bool isInKey(int pos = 0) const;
    // The editor is read-only while the caret is inside a layout marker.
    bool locked() const { return m_locked; }

    // The Insert menu's commands. Each refuses with a beep where it would split a
    // marker; insertChord does nothing without the chord-insertion pointer.
    void insertChord();
    void insertEmptyChord();
    void insertPageBreak();
    // Replaces the selection by a layout marker in blue, keeping the typing font.
    void insertLayoutMarker(const QString& markerText);

    // Tools → Transpose on the selection: checks, the amount, one undo step. cover
    // hides the editor while the work runs. The caret ends at the selection's start.
    bool transposeSelection(const std::function<void(bool)>& cover = {});

    // Sets the selection's colour and gives the markers in it their colours back.
    void applyColor(uint32_t bgr);

    void storeChange(UndoKind kind) { m_history->storeChange(kind); }
    void undo() { m_history->undo(); }
    void redo() { m_history->redo(); }

    void storeCurrentFont();
    void restoreCurrentFont();

    // The selection-change rules, run by the editor's notifications; they do
    // nothing when the selection has not moved since they last ran.
    void selectionChanged();
    // Runs them in any case (a window does on activation).
    void runSelectionRules();

    // The Edit menu's Cut and Paste: a kind-0 undo step first; pasted text keeps
    // only whole markers. Cut and paste do nothing inside a layout marker.
    void cut();
    void paste();

    // Set while the program itself moves the selection or edits; the selection
    // rules do nothing meanwhile. Held through a Guard, so it is always cleared.
    bool selectionChanging() const { return m_changing; }
    class Guard
    {
    public:
        explicit Guard(MarkerEditing& m) : m_m(m), m_was(m.m_changing) { m.m_changing = true; }
        ~Guard() { m_m.m_changing = m_was; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        MarkerEditing& m_m;
        bool m_was;
    };

    // The editor's plain text (markup::plainText), kept up to date as the document
    // changes.
    const QString& plainText() const;

Q_SIGNALS:
    // The layout marker in force at the caret: the grid should show that layout
    // (when the project has it) in that key. Not raised with the caret at 0.
    void layoutInForce(const QString& layoutTitle, const QString& keyDisplayName);
    // The format at the caret or of the selection, for the toolbar mirror.
    void selectionFormatChanged(const SelectionFormat& format);
    void undoButtonsChanged(bool canUndo, bool canRedo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QKeyEvent* e);
    bool shortcutOverride(QKeyEvent* e);
    bool deletionKey(bool backspace);
    bool wordDeletion(QKeyEvent* e);
    bool drop(QWidget* target, QDropEvent* e);
    void mouseRelease(QMouseEvent* e);
    bool middleClickPaste(QMouseEvent* e);
    void forwardInsertion(QObject* target, QEvent* e, bool insideChord, bool rich);
    void setTypingColor();
    void replaceSelection(const QString& text, uint32_t color);
    void sanitizeInserted(bool insideChord, bool rich);
    void setLocked(bool on);
    void patchPlainText(int pos, int removed, int added);
    UndoHistory::Snapshot capture() const;
    void restore(const UndoHistory::Snapshot& s);

    QTextEdit* m_edit;
    UserInteraction& m_ui;
    std::unique_ptr<UndoHistory> m_history;
    uint32_t m_defaultColor = 0;
    std::optional<QString> m_chord;
    bool m_changing = false;
    bool m_locked = false;
    bool m_forwarding = false;
    bool m_doubleClicked = false;
    QPoint m_pressPos;
    FontPatch m_storedFont; // the font before a marker went in, put back after it
    mutable QString m_text;
    mutable bool m_textValid = false;
    // Where the rules last ran, so that the two notifications a move raises run them once.
    int m_lastStart = -1;
    int m_lastEnd = -1;
    bool m_lastStale = true;
    // Text inserted while a paste or drop is under way.
    int m_insertFrom = -1;
    int m_insertTo = -1;
    bool m_watchInsert = false;
};
