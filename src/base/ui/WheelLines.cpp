#include "WheelLines.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Sets the scroll bar's step to a line just before the view handles a wheel event;
// the document's font may have changed since the last one.
class WheelLineStep : public QObject
{
public:
    explicit WheelLineStep(QTextEdit* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) {
            const int line = QFontMetrics(m_view->document()->defaultFont()).lineSpacing();
            m_view->verticalScrollBar()->setSingleStep(qMax(1, line));
        }
        return false;
    }

private:
    QTextEdit* m_view;
};

} // namespace

void scrollWheelByLines(QTextEdit* view)
{
    view->viewport()->installEventFilter(new WheelLineStep(view));
}
