/*
 * Reduces a spin box to its arrows by hiding the line edit and asking for a narrow width.
 */
#include "UpDown.h"

#include <QLineEdit>
#include <QStyle>

UpDown::UpDown(QWidget* parent) : QSpinBox(parent)
{
    lineEdit()->setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    setKeyboardTracking(false);
}

QSize UpDown::sizeHint() const
{
    const QSize full = QSpinBox::sizeHint();
    return {style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 6, full.height()};
}
