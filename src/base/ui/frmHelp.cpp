#include "frmHelp.h"

#include "base/AppInfo.h"
#include "base/HelpTopics.h"
#include "base/UserInteraction.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

frmHelp::frmHelp(QWidget* owner) : QWidget(owner, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("%1 Help").arg(AppInfo::Title()));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenExternalLinks(true);
    // Room between the text and the window's edges, as a reader expects.
    m_browser->document()->setDocumentMargin(12);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

void frmHelp::showTopicFile(const QString& path)
{
    m_browser->setSource(QUrl::fromLocalFile(path));
}

QString frmHelp::currentTopicFile() const
{
    return m_browser->source().toLocalFile();
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmHelp::closeEvent(QCloseEvent* event)
{
    // The keyboard goes back to the window that asked for help (a dialog, say),
    // rather than to wherever the window system would put it.
    QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
    const bool wasActive = isActiveWindow();
    QWidget::closeEvent(event);
    if (event->isAccepted() && wasActive && opener && opener->isVisible())
        opener->activateWindow();
}

bool ShowHelpTopic(QWidget* owner, int context, UserInteraction& ui)
{
    const Result<QString> topic = FindHelpTopic(context);
    if (!topic) {
        ui.message(topic.error(), UserInteraction::Icon::Warning);
        return false;
    }
    QWidget* top = owner ? owner->window() : nullptr;
    frmHelp* help =
        top ? top->findChild<frmHelp*>(QStringLiteral("frmHelp"), Qt::FindDirectChildrenOnly)
            : nullptr;
    if (!help)
        help = new frmHelp(top); // deletes itself on close, or goes with its owner
    help->showTopicFile(*topic);
    help->show();
    help->raise();
    help->activateWindow();
    return true;
}
