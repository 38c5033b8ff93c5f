#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

// The pop-up colour palette: 32 squares, shown just below the control whose
// colour is being chosen. The square under the pointer loses its border; Escape,
// losing the focus, or the pointer leaving the palette and the control closes it.
// Opened from the keyboard, the arrow keys move the borderless square and Enter or
// Space chooses it; the pointer then does not close it.
//
// Two modes. Normally a click gives the control (the toolbar swatch) the colour
// and raises ColorChosen, on which the main window colours the song window's
// selection. With UseControl set (other dialogs), a click only gives
// ActiveColorControl the colour.
class frmColor : public QWidget
{
    Q_OBJECT
public:
    explicit frmColor(QWidget* parent = nullptr);

    QPointer<QWidget> ActiveColorControl;
    bool UseControl = false;

    // Shows the palette with its top left at `topLeft` (screen coordinates).
    // byKeyboard: opened by a key, so the first square is marked and the pointer's
    // place does not close the palette.
    void popUp(QPoint topLeft, bool byKeyboard = false);
    // Where the pointer is; tests replace it.
    std::function<QPoint()> pointerPosition;
    int hoveredSquare() const { return m_hover; }

    // Gives a control the colour as its background.
    static void setControlColor(QWidget* control, uint32_t bgr);

Q_SIGNALS:
    void ColorChosen(uint32_t bgr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void watchPointer();
    void choose(int index);

    QTimer tmrWatch;
    int m_hover = -1;
    bool m_byKeyboard = false; // the keyboard moves the marked square
};
