/*
 * Turns a label into a button by filtering its events: hovering switches the swatch's frame off
 * and on, and a left-button release emits clicked.
 */
#include "ColorTool.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>

ColorTool::ColorTool(QFrame* swatch, QWidget* label, QObject* parent)
    : QObject(parent), m_swatch(swatch)
{
    label->installEventFilter(this);
    label->setCursor(Qt::PointingHandCursor);
}

bool ColorTool::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_swatch->setFrameShape(QFrame::NoFrame);
        break;
    case QEvent::Leave:
        m_swatch->setFrameShape(QFrame::Box);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Q_EMIT clicked();
            // Consumes the release, so the label never receives it; other events pass through.
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
