#include "chords/ui/ChordLayout.h"

#include "base/UserInteraction.h"
#include "chords/Keys.h"
#include "chords/Markup.h"
#include "chords/ui/ChordGridAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

using namespace chordgrid;

ChordLayout::ChordLayout(UserInteraction& ui, QWidget* parent)
    : QWidget(parent), m_ui(ui), m_layout(std::make_shared<SbLayout>()),
      m_key(keys::displayNames().first())
{
    setObjectName(QStringLiteral("CLayout"));
    ChordGridAccessible::install();
    setAccessibleName(tr("Chord grid"));
    connect(this, &ChordLayout::CaptionChange, this, &QWidget::setAccessibleDescription);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    applyKey();

    txtChord = new QLineEdit(this);
    txtChord->setObjectName(QStringLiteral("txtChord"));
    txtChord->setAccessibleName(tr("Chord of the button"));
    txtChord->setFrame(false);
    txtChord->setAlignment(Qt::AlignCenter);
    QPalette pal = txtChord->palette();
    // A light orange, so the box stands out from the buttons in any colour scheme.
    pal.setColor(QPalette::Base, QColor(0xFF, 0xE0, 0xC0));
    pal.setColor(QPalette::Text, Qt::black);
    txtChord->setPalette(pal);
    txtChord->hide();
    txtChord->installEventFilter(this);
}

QString ChordLayout::caption() const
{
    return chordgrid::caption(*m_layout);
}

void ChordLayout::setLayout(LayoutPtr layout)
{
    if (!layout)
        return;
    // An open editor belongs to the old layout: store its chord there first.
    commitEdit(CommitBy::FocusOrClick);
    m_selected = -1;
    Q_EMIT SelChange(QString());
    m_layout = std::move(layout);
    applyKey();
    Q_EMIT CaptionChange(caption());
}

void ChordLayout::setKey(const QString& displayName)
{
    if (!keys::displayNames().contains(displayName))
        return;
    commitEdit(CommitBy::FocusOrClick);
    m_selected = -1;
    Q_EMIT SelChange(QString());
    m_key = displayName;
    applyKey();
    Q_EMIT CaptionChange(caption());
}

void ChordLayout::applyKey()
{
    m_layout->setKey(keys::keyTextFromDisplayName(m_key));
    update();
}

QString ChordLayout::Chord() const
{
    return m_selected < 0 ? QString() : m_layout->Chord(m_selected);
}

void ChordLayout::setSelected(int index)
{
    if (index >= -1 && index < SbLayout::ChordCount)
        m_selected = index;
}

void ChordLayout::Deselect()
{
    m_selected = -1;
    update();
    Q_EMIT SelChange(QString());
}

void ChordLayout::DrawButton(int index)
{
    if (index >= 0 && index < DrawnButtons)
        update(buttonPixels(index));
}

bool ChordLayout::hasFocusWithin() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

Metrics ChordLayout::metrics() const
{
    return metricsFromPixels(contentsRect().width(), fontMetrics().height());
}

QRect ChordLayout::buttonPixels(int index) const
{
    return pixelRect(buttonRect(index, metrics())).translated(contentsRect().topLeft());
}

QSize ChordLayout::sizeHint() const
{
    // Wide enough for a long chord in a wide button, as tall as the drawn buttons.
    const int wide = fontMetrics().horizontalAdvance(QStringLiteral("Cm(maj7)/Bb")) + 12;
    const int width =
        qMax(3 * wide, 5 * (fontMetrics().horizontalAdvance(QStringLiteral("C#m7")) + 12));
    const Metrics m = metricsFromPixels(width, fontMetrics().height());
    const QRect last = pixelRect(buttonRect(DrawnButtons - 1, m));
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(),
            last.bottom() + 1 + margins.top() + margins.bottom()};
}

QSize ChordLayout::minimumSizeHint() const
{
    return {5 * fontMetrics().averageCharWidth() * 3, sizeHint().height()};
}

void ChordLayout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < DrawnButtons; ++i)
        paintButton(painter, i);
}

void ChordLayout::paintButton(QPainter& painter, int index) const
{
    const QRect rect = buttonPixels(index);
    const bool selected = index == m_selected;
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect;
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state |= selected ? (QStyle::State_Sunken | QStyle::State_On) : QStyle::State_Raised;
    if (index == m_hover && isEnabled())
        option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    if (selected) {
        // A pressed bevel alone is faint in some styles; a wash of the highlight colour
        // makes the chord waiting to be inserted plain to see.
        QColor wash = option.palette.color(QPalette::Highlight);
        wash.setAlpha(70);
        painter.fillRect(rect.adjusted(1, 1, -1, -1), wash);
    }

    if (index == m_cursor && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Styles frame the focus only once the keyboard is in use; arrow keys in the
        // grid count as that even when the focus came by a click.
        if (m_keyboardCursor)
            focus.state |= QStyle::State_KeyboardFocusChange;
        focus.rect = rect.adjusted(3, 3, -3, -3);
        focus.backgroundColor = option.palette.color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    QRect textRect = rect;
    if (selected)
        textRect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    // A long name in a narrow pane is drawn a little smaller before it is cut, so
    // "Cmaj7" stays whole where it would otherwise show as "Cma".
    const QFont shrunk = labelFont(index);
    const QFont saved = painter.font();
    painter.setFont(shrunk);
    style()->drawItemText(&painter, textRect, Qt::AlignCenter, option.palette, isEnabled(),
                          labelIn(index, shrunk), QPalette::ButtonText);
    painter.setFont(saved);
}

QString ChordLayout::buttonLabel(int index) const
{
    return labelIn(index, labelFont(index));
}

QString ChordLayout::labelIn(int index, const QFont& labelFont) const
{
    const QFontMetricsF fm(labelFont);
    const double room = buttonRect(index, metrics()).width / TwipsPerPixel - 4;
    return fitLabel(shownChord(index), room,
                    [&fm](const QString& s) { return fm.horizontalAdvance(s); });
}

QFont ChordLayout::labelFont(int index) const
{
    // Down to three quarters of the grid's font, a point at a time, until the name
    // fits; past that the name is cut as before (and given whole as a tip).
    const QString chord = shownChord(index);
    const double room = buttonRect(index, metrics()).width / TwipsPerPixel - 4;
    QFont f = font();
    const qreal full = f.pointSizeF();
    if (chord.isEmpty() || full <= 0 || QFontMetricsF(f).horizontalAdvance(chord) <= room)
        return f;
    for (qreal size = full - 0.5; size >= full * 0.75; size -= 0.5) {
        f.setPointSizeF(size);
        if (QFontMetricsF(f).horizontalAdvance(chord) <= room)
            return f;
    }
    f.setPointSizeF(full * 0.75);
    return f;
}

QString ChordLayout::shownChord(int index) const
{
    const QString chord = m_layout->Chord(index);
    if (m_notation == ChordNotation::Letters || chord.isEmpty())
        return chord;
    ChordDisplay display;
    display.capo = 0;
    display.notation = m_notation;
    return chorddisplay::showChord(chord, m_layout->KeyIndex(), display).text;
}

void ChordLayout::setNotation(ChordNotation notation)
{
    if (notation == m_notation)
        return;
    m_notation = notation;
    update();
}

bool ChordLayout::event(QEvent* event)
{
    // A name cut to fit its button (Dsus4 shown as Dsus) is given whole as a tip.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = m_layout ? hitTestPixel(help->pos(), metrics()) : -1;
        const QString chord = index >= 0 ? m_layout->Chord(index) : QString();
        // Numbers and numerals are given with the chord they stand for.
        const QString tip = m_notation == ChordNotation::Letters
                                ? chord
                                : shownChord(index) + QStringLiteral(" = ") + chord;
        if (!chord.isEmpty() && buttonLabel(index) != tip)
            QToolTip::showText(help->globalPos(), tip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void ChordLayout::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (txtChord->isVisible())
        placeEditor();
    update();
}

void ChordLayout::changeEvent(QEvent* event)
{
    // The geometry follows the font's line height.
    if (event->type() == QEvent::FontChange && txtChord->isVisible())
        placeEditor();
    QWidget::changeEvent(event);
}

void ChordLayout::mousePressEvent(QMouseEvent* event)
{
    // A press anywhere on the grid ends an open edit, storing what was typed.
    commitEdit(CommitBy::FocusOrClick);
    QWidget::mousePressEvent(event);
}

void ChordLayout::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint() - contentsRect().topLeft();
    const int index = hitTestPixel(p, metrics());
    if (index < 0)
        return;
    m_keyboardCursor = false;
    moveCursor(index);
    if (event->button() == Qt::LeftButton) {
        select(index == m_selected ? -1 : index);
    } else if (event->button() == Qt::RightButton) {
        // The right-clicked button becomes the selection as well; announcing it keeps
        // the song editor's pointer in step with the pressed button.
        if (index != m_selected)
            select(index);
        openEditor(index);
    }
}

void ChordLayout::select(int index)
{
    m_selected = index;
    update();
    Q_EMIT SelChange(Chord());
}

void ChordLayout::pressButton(int index)
{
    if (index < 0 || index >= DrawnButtons)
        return;
    moveCursor(index);
    select(index == m_selected ? -1 : index);
}

void ChordLayout::keyPressEvent(QKeyEvent* event)
{
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        select(m_cursor == m_selected ? -1 : m_cursor);
        return;
    case Qt::Key_F2:
    case Qt::Key_Menu:
        if (m_cursor != m_selected)
            select(m_cursor);
        openEditor(m_cursor);
        return;
    default:
        break;
    }
    if ((dx != 0 || dy != 0) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        m_keyboardCursor = true;
        DrawButton(m_cursor);
        moveCursor(neighbour(m_cursor, dx, dy, metrics()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChordLayout::moveCursor(int index)
{
    if (index == m_cursor || index < 0)
        return;
    DrawButton(m_cursor);
    m_cursor = index;
    DrawButton(m_cursor);
    // A screen reader follows the keyboard from button to button.
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_cursor);
        QAccessible::updateAccessibility(&focus);
    }
}

void ChordLayout::mouseMoveEvent(QMouseEvent* event)
{
    const int index =
        hitTestPixel(event->position().toPoint() - contentsRect().topLeft(), metrics());
    if (index != m_hover) {
        DrawButton(m_hover);
        m_hover = index;
        DrawButton(m_hover);
    }
    QWidget::mouseMoveEvent(event);
}

void ChordLayout::leaveEvent(QEvent* event)
{
    DrawButton(m_hover);
    m_hover = -1;
    QWidget::leaveEvent(event);
}

void ChordLayout::openEditor(int index)
{
    m_editIndex = index;
    txtChord->setText(m_layout->Chord(index));
    placeEditor();
    txtChord->show();
    txtChord->setFocus(Qt::OtherFocusReason);
    txtChord->selectAll();
    update();
}

void ChordLayout::placeEditor()
{
    txtChord->setGeometry(buttonPixels(m_editIndex).adjusted(1, 1, -1, -1));
}

void ChordLayout::commitEdit(CommitBy by)
{
    if (m_editIndex < 0 || m_inCommit)
        return;
    // A message box takes the focus from the editor; that must not commit again.
    m_inCommit = true;
    const QString text = txtChord->text();
    if (const Result<void> name = markup::checkChordName(text); !name) {
        m_ui.message(name.error(), UserInteraction::Icon::Warning);
        m_inCommit = false;
        if (by == CommitBy::Enter) {
            // Let the user correct the name in place.
            txtChord->setFocus(Qt::OtherFocusReason);
            txtChord->selectAll();
        } else {
            cancelEdit();
        }
        return;
    }
    const int index = m_editIndex;
    closeEditor();
    m_inCommit = false;
    // Confirming the chord as it was is not an edit: the project stays unchanged.
    if (m_layout->ChordCode(text) == m_layout->CodedChord(index))
        return;
    m_layout->setChord(index, text);
    m_layout->Changed = true;
    DrawButton(index);
    if (index == m_selected)
        Q_EMIT SelChange(Chord());
    Q_EMIT LayoutEdited(m_layout);
}

void ChordLayout::cancelEdit()
{
    if (m_editIndex < 0)
        return;
    txtChord->setText(m_layout->Chord(m_editIndex));
    closeEditor();
}

void ChordLayout::closeEditor()
{
    // Cleared first: hiding the box moves the focus, which must not commit again.
    m_editIndex = -1;
    const bool hadFocus = txtChord->hasFocus();
    txtChord->hide();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    update();
}

bool ChordLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtChord)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commitEdit(CommitBy::Enter);
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancelEdit();
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // Enter and Escape belong to the editor, not to a default button or a shortcut.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        announceFocus();
        break;
    case QEvent::FocusOut:
        commitEdit(CommitBy::FocusOrClick);
        announceFocus();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ChordLayout::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    DrawButton(m_cursor);
    announceFocus();
}

void ChordLayout::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    DrawButton(m_cursor);
    announceFocus();
}

void ChordLayout::announceFocus()
{
    const bool now = hasFocusWithin();
    if (now == m_focusShown)
        return;
    m_focusShown = now;
    Q_EMIT FocusChanged(now);
}
