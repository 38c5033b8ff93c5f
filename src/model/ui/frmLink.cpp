/*
 * Shows the state of a LinkInfo and turns the user's clicks into calls on it. Choosing a row or
 * browsing to a file changes that state, and refresh() then brings texts and buttons into line.
 * Relinking and breaking ask first, act through LinkInfo, record what was done in the result flags
 * and close the dialog with accept(). Callers read those flags after the dialog has run. Every
 * other way out goes through reject(), which decides whether it counts as a cancel.
 */
#include "frmLink.h"

#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/Named.h"
#include "base/ui/frmHelp.h"
#include "model/Paths.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmLink::frmLink(SbProject& project, SbProject::LinkKind kind, int position, bool fCancel,
                 UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_project(project), m_info(project, kind, position, fCancel), m_ui(ui),
      m_fCancel(fCancel)
{
    setObjectName(QStringLiteral("frmLink"));
    lblInfo = named(new QLabel(this), "lblInfo");
    lblInfo->setWordWrap(true);
    txtPath = named(new QLineEdit(this), "txtPath");
    txtPath->setReadOnly(true);
    cmdBrowse = named(new QPushButton(QStringLiteral("..."), this), "cmdBrowse");
    // Push buttons in a dialog are auto-default unless told otherwise. Turning it off here and for
    // the three buttons below keeps cmdRelink the default button even when one of them has the
    // focus.
    cmdBrowse->setAutoDefault(false);
    lblList = named(new QLabel(this), "lblList");
    lstObjects = named(new QListWidget(this), "lstObjects");
    lstObjects->setSelectionMode(QAbstractItemView::SingleSelection);
    lblList->setBuddy(lstObjects);
    cmdRelink = named(new QPushButton(this), "cmdRelink");
    cmdRelink->setDefault(true);
    cmdBreak = named(new QPushButton(tr("Break link"), this), "cmdBreak");
    cmdCancel = named(new QPushButton(this), "cmdCancel");
    cmdHelp = named(new QPushButton(tr("Help"), this), "cmdHelp");
    for (QPushButton* b : {cmdBreak, cmdCancel, cmdHelp})
        b->setAutoDefault(false);

    auto* pathRow = new QHBoxLayout;
    auto* lblPath = new QLabel(tr("Project file:"), this);
    lblPath->setBuddy(txtPath);
    pathRow->addWidget(lblPath);
    pathRow->addWidget(txtPath, 1);
    pathRow->addWidget(cmdBrowse);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdRelink, cmdBreak, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* body = new QGridLayout;
    body->addWidget(lblList, 0, 0);
    body->addWidget(lstObjects, 1, 0);
    body->addLayout(buttons, 1, 1);
    auto* top = new QVBoxLayout(this);
    top->addWidget(lblInfo);
    top->addLayout(pathRow);
    top->addLayout(body);
    resize(520, 360);

    // The captions set here are read once, while those that depend on the chosen file or row are
    // left to refresh().
    setWindowTitle(m_info.caption());
    lblList->setText(m_info.listLabel());
    cmdCancel->setText(m_info.cancelCaption());
    fillList();
    refresh();
    lstObjects->setFocus();

    connect(cmdBrowse, &QPushButton::clicked, this, &frmLink::browse);
    connect(cmdRelink, &QPushButton::clicked, this, &frmLink::relink);
    connect(cmdBreak, &QPushButton::clicked, this, &frmLink::breakLink);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLink::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, HelpContext::LinkInformation, m_ui); });
    // Connected after the first fillList(), so that the handler answers later row changes and not
    // the building of the list.
    connect(lstObjects, &QListWidget::currentRowChanged, this, [this](int row) {
        m_info.select(row);
        refresh();
    });
}

// Copies LinkInfo's present state into the widgets. It must follow every step that alters the
// state and leaves the dialog open, or the buttons would offer what no longer applies.
void frmLink::refresh()
{
    lblInfo->setText(m_info.infoText());
    txtPath->setText(m_info.projectPath());
    cmdRelink->setText(m_info.relinkCaption());
    cmdRelink->setEnabled(m_info.relinkEnabled());
    cmdBreak->setEnabled(m_info.breakEnabled());
}

void frmLink::fillList()
{
    // Without the block, setting the row would run the currentRowChanged handler and feed
    // LinkInfo's own selection back into it. As the handler stays silent, the caller has to run
    // refresh() itself.
    const QSignalBlocker block(lstObjects);
    lstObjects->clear();
    lstObjects->addItems(m_info.titles());
    lstObjects->setCurrentRow(m_info.selected());
}

void frmLink::browse()
{
    // The dialog starts where the linked file was, else beside the open project.
    const QString from = m_info.projectPath().isEmpty() ? m_project.Path : m_info.projectPath();
    const QString path =
        m_ui.openFileName(tr("Link to"), tr("Cantorelle Projects (*.sgb)"), FolderOfPath(from));
    // An empty path is passed on too. If LinkInfo has no objection to it, the list and labels stay
    // as they are and the focus goes back to the list.
    const QString refusal = m_info.browse(path);
    if (!refusal.isEmpty()) {
        // A refused file leaves the dialog open with its present list, so the user can browse
        // again.
        m_ui.message(refusal, UserInteraction::Icon::Warning);
        return;
    }
    if (!path.isEmpty()) {
        fillList();
        refresh();
    }
    lstObjects->setFocus();
}

void frmLink::relink()
{
    // Taking another object's content is asked first, naming both.
    const QString question = m_info.relinkQuestion();
    if (!question.isEmpty() &&
        m_ui.message(question, UserInteraction::Icon::Warning, UserInteraction::Buttons::YesNo) !=
            UserInteraction::Answer::Yes)
        return;
    // When the relink does not succeed the dialog stays open and no result flag changes.
    if (!m_info.relink())
        return;
    // The other links into a moved file may follow it in one step.
    const QString others = m_info.relinkOthersQuestion();
    // The object itself is already relinked at this point, so No leaves that in place and
    // m_alsoRelinked empty.
    if (!others.isEmpty() &&
        m_ui.message(others, UserInteraction::Icon::Warning, UserInteraction::Buttons::YesNo) ==
            UserInteraction::Answer::Yes)
        m_alsoRelinked = m_info.relinkOthers();
    m_relinked = true;
    // Needed when the dialog was opened with fCancel true: left set, it would make
    // linkDialogHandler() report Cancel after a successful relink.
    m_fCancel = false;
    accept();
}

void frmLink::breakLink()
{
    if (m_ui.message(m_info.breakQuestion(), UserInteraction::Icon::Warning,
                     UserInteraction::Buttons::YesNo) != UserInteraction::Answer::Yes)
        return;
    m_info.breakLink();
    m_broken = true;
    m_fCancel = false;
    accept();
}

void frmLink::reject()
{
    // QDialog::closeEvent() also calls reject(), and the flag tells the two cases apart. Opened
    // with false, the dialog reports true after Cancel or Escape, but still false after closing by
    // the frame.
    if (!m_closingByFrame)
        m_fCancel = true;
    QDialog::reject();
}

void frmLink::closeEvent(QCloseEvent* event)
{
    // Set before the base call, because reject() runs inside it, and cleared afterwards so that a
    // later Cancel is not mistaken for the frame.
    m_closingByFrame = true;
    QDialog::closeEvent(event);
    m_closingByFrame = false;
}
