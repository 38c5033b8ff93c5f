#pragma once
#include "chords/ChordDisplay.h"
#include "chords/GridGeometry.h"
#include "model/SbLayout.h"

#include <QWidget>

class QLineEdit;
class UserInteraction;

// The chord grid: one chord layout shown as buttons labelled with its chords in the
// layout's current key. A left click selects or deselects a chord for insertion into
// a song; a right click opens an in-place editor (txtChord) to type the button's
// chord. From the keyboard, the arrows move between buttons, Space or Enter act as a
// left click and F2 or the menu key as a right click. The geometry and hit test are chordgrid::
// functions; this class paints, tracks the selection and runs the editor.
class ChordLayout : public QWidget
{
    Q_OBJECT
public:
    explicit ChordLayout(UserInteraction& ui, QWidget* parent = nullptr);

    // The layout shown. Setting one clears the selection, gives the layout the grid's
    // key and announces the new caption. A null pointer is ignored. This hides
    // QWidget::setLayout(QLayout*) on purpose: the grid never holds child layouts.
    const LayoutPtr& Layout() const { return m_layout; }
    void setLayout(LayoutPtr layout);

    // The key as a display name ("C", "D flat", ... "B"). Setting a name that is not
    // one of the twelve does nothing.
    const QString& Key() const { return m_key; }
    void setKey(const QString& displayName);

    // The selected button's chord in the current key; empty when none is selected.
    QString Chord() const;
    int iSelectedButton() const { return m_selected; }
    // Sets the selection quietly: no signal, no repaint.
    void setSelected(int index);
    void Deselect();

    // How the buttons name their chords: letters (as inserted), or numbers or numerals
    // in the grid's key. Clicks still insert the chord in letters.
    ChordNotation notation() const { return m_notation; }
    void setNotation(ChordNotation notation);

    void Refresh() { update(); }
    void DrawButton(int index);

    // The caption for the grid's heading: title and key text, "Layout1 (Bb)".
    QString caption() const;
    // True while the grid or its editor has the keyboard focus.
    bool hasFocusWithin() const;

    // The drawn buttons as assistive technology reads them (ChordGridAccessible):
    // the chord as the button names it, the button's rectangle, the button the
    // keyboard is on, and a press (as a left click).
    static constexpr int ButtonCount = chordgrid::DrawnButtons;
    QString shownChordAt(int index) const { return shownChord(index); }
    QRect buttonGeometry(int index) const { return buttonPixels(index); }
    int keyboardButton() const { return m_cursor; }
    void pressButton(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void SelChange(const QString& chord);
    void CaptionChange(const QString& caption);
    // A chord of the layout was edited; the layout's Changed flag is already set, the
    // owner marks the project changed.
    void LayoutEdited(const LayoutPtr& layout);
    // The focus entered or left the grid (with its editor), for the heading's colours.
    void FocusChanged(bool hasFocus);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class CommitBy { Enter, FocusOrClick };

    chordgrid::Metrics metrics() const;
    // The chord's name as its button shows it: in labelFont, cut to the button's
    // width if it still does not fit.
    QString buttonLabel(int index) const;
    QString labelIn(int index, const QFont& labelFont) const;
    // The grid's font, or a smaller one that fits the chord's name in its button.
    QFont labelFont(int index) const;
    QRect buttonPixels(int index) const;
    void paintButton(QPainter& painter, int index) const;
    void applyKey();
    void select(int index);
    void moveCursor(int index);
    void openEditor(int index);
    void placeEditor();
    void commitEdit(CommitBy by);
    void cancelEdit();
    void closeEditor();
    void announceFocus();

    UserInteraction& m_ui;
    LayoutPtr m_layout;
    QString m_key;
    int m_selected = -1;
    int m_hover = -1;
    int m_cursor = 0; // the button the keyboard acts on, framed while the grid has focus
    bool m_keyboardCursor = false;
    QLineEdit* txtChord = nullptr;
    int m_editIndex = -1;
    bool m_inCommit = false;
    bool m_focusShown = false;
    ChordNotation m_notation = ChordNotation::Letters;

    // The button's chord as the notation names it.
    QString shownChord(int index) const;
};
