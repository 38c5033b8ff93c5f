/*
 * Draws a grid of colour squares and turns a pointer move, key press or click into one chosen
 * colour. The mouse and key handlers share m_hover, the marked square or -1 for none, and both
 * lead to choose(), which colours the control, closes the palette and may then emit ColorChosen.
 * ActiveColorControl and UseControl need to be set before a choice is made. When opened by
 * pointer, a timer polls the pointer's place and closes the palette once it has strayed; popUp()
 * starts that timer, and a navigation key or hiding stops it.
 */
#include "frmColor.h"

#include "editor/ColorPalette.h"
#include "model/BgrColor.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

frmColor::frmColor(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmColor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(colorpalette::windowSize());
    // Without tracking, Qt sends move events only while a button is held, and hovering would mark
    // nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    pointerPosition = [] { return QCursor::pos(); };
    tmrWatch.setObjectName(QStringLiteral("tmrWatch"));
    tmrWatch.setInterval(100);
    connect(&tmrWatch, &QTimer::timeout, this, &frmColor::watchPointer);
}

void frmColor::popUp(QPoint topLeft, bool byKeyboard)
{
    move(topLeft);
    m_byKeyboard = byKeyboard;
    // Marking square 0 before show() lets the first paint already frame it, and gives Enter
    // something to choose at once.
    if (byKeyboard)
        m_hover = 0;
    show();
    raise();
    // The palette needs the focus both to receive keys and to get the focusOutEvent that closes
    // it.
    activateWindow();
    setFocus();
    if (!byKeyboard)
        tmrWatch.start();
}

void frmColor::setControlColor(QWidget* control, uint32_t bgr)
{
    if (!control)
        return;
    // The role the control paints its background with: inside a toolbar a widget
    // inherits the toolbar's, which is not Window.
    QPalette p = control->palette();
    p.setColor(QPalette::Window, colorFromBgr(bgr));
    p.setColor(control->backgroundRole(), colorFromBgr(bgr));
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

void frmColor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < colorpalette::Count; ++i) {
        const QRect r = colorpalette::squareRect(i);
        p.fillRect(r, colorFromBgr(colorpalette::colors()[size_t(i)]));
        // A one-pixel pen draws an outline one pixel larger than its rectangle, so the rectangle
        // is shrunk: a square 20 wide gets an outline 20 wide, not 21.
        if (i != m_hover)
            p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // From the keyboard the chosen square is also framed, so that a pale square
    // without its border is still seen.
    if (m_byKeyboard && m_hover >= 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(colorpalette::squareRect(m_hover).adjusted(-2, -2, 1, 1));
    }
}

void frmColor::mouseMoveEvent(QMouseEvent* event)
{
    // Over the background the last hovered square keeps its border back.
    const int index = colorpalette::squareAt(event->position().toPoint());
    if (index != m_hover) {
        m_hover = index;
        // Drops the keyboard frame, but the timer stays stopped if a key stopped it.
        m_byKeyboard = false;
        update();
    }
}

void frmColor::leaveEvent(QEvent*)
{
    if (m_hover >= 0) {
        m_hover = -1;
        update();
    }
}

void frmColor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        choose(colorpalette::squareAt(event->position().toPoint()));
}

// A negative index, from a click between squares or Enter with none marked, leaves the palette
// open. UseControl is copied before it is cleared, since it decides about the signal after
// close(). Emitting then is still valid: WA_DeleteOnClose deletes the object later, from the event
// loop.
void frmColor::choose(int index)
{
    if (index < 0)
        return;
    const uint32_t bgr = colorpalette::colors()[size_t(index)];
    setControlColor(ActiveColorControl, bgr);
    const bool forControl = UseControl;
    UseControl = false;
    close();
    if (!forControl)
        Q_EMIT ColorChosen(bgr);
}

void frmColor::keyPressEvent(QKeyEvent* event)
{
    using colorpalette::Columns;
    using colorpalette::Count;
    // With nothing marked, moves count from square 0, so a first Left gives 0 and marks it. Moves
    // stop at the edges instead of wrapping.
    const int at = m_hover < 0 ? 0 : m_hover;
    int to = -1;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(m_hover);
        return;
    case Qt::Key_Left:
        to = at % Columns > 0 ? at - 1 : at;
        break;
    case Qt::Key_Right:
        to = at % Columns < Columns - 1 ? at + 1 : at;
        break;
    case Qt::Key_Up:
        to = at >= Columns ? at - Columns : at;
        break;
    case Qt::Key_Down:
        to = at + Columns < Count ? at + Columns : at;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = Count - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The keyboard has taken over: the pointer no longer closes the palette.
    tmrWatch.stop();
    m_byKeyboard = true;
    if (to != m_hover) {
        m_hover = to;
        update();
    }
}

void frmColor::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A pop-up that lost its focus to another window would otherwise linger.
    if (event->reason() != Qt::PopupFocusReason)
        close();
}

void frmColor::hideEvent(QHideEvent* event)
{
    tmrWatch.stop();
    QWidget::hideEvent(event);
}

void frmColor::watchPointer()
{
    // The control's top on the screen goes into the test along with the palette's frame. If the
    // control has been destroyed, its QPointer is null and the palette's own top stands in.
    int controlTop = geometry().top();
    if (ActiveColorControl)
        controlTop = ActiveColorControl->mapToGlobal(QPoint(0, 0)).y();
    if (!colorpalette::keepsOpen(frameGeometry(), controlTop, pointerPosition()))
        close();
}
