/*
 * Lets the user pick songs or layouts from another project and adds the chosen ones to the open
 * one. The constructor fills the list with the titles loadfrom::listTitles() gives for the kind;
 * ok() collects the selected titles and hands them, with the same project and kind, to
 * loadfrom::addChosen(). The result is kept in m_added for the caller to fetch after the dialog
 * has run.
 */
#include "frmSelectObjects.h"

#include "base/HelpTopics.h"
#include "base/ui/frmHelp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmSelectObjects::frmSelectObjects(SbProject& project, const SbProject& other,
                                   SbProject::LinkKind kind, UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_project(project), m_other(other), m_kind(kind), m_ui(ui)
{
    setObjectName(QStringLiteral("frmSelectObjects"));
    setWindowTitle(tr("Select"));
    auto* lblSelect = new QLabel(
        kind == SbProject::LinkKind::Layout ? tr("Select layouts") : tr("Select songs"), this);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    lstObjects = new QListWidget(this);
    lstObjects->setObjectName(QStringLiteral("lstObjects"));
    lblSelect->setBuddy(lstObjects);
    // Several rows can be chosen with Ctrl and Shift. None is selected at the start.
    lstObjects->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstObjects->addItems(loadfrom::listTitles(other, kind));
    // Unchecked at the start, so linking is something the user has to ask for.
    chkLinked = new QCheckBox(tr("Load as linked files"), this);
    chkLinked->setObjectName(QStringLiteral("chkLinked"));
    cmdOk = new QPushButton(tr("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(tr("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // Auto-default is switched off so that focus on Cancel or Help does not take the default role
    // from Ok.
    for (QPushButton* b : {cmdCancel, cmdHelp})
        b->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdOk, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblSelect, 0, 0);
    grid->addWidget(lstObjects, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(chkLinked, 2, 0);
    resize(400, 360);

    connect(cmdOk, &QPushButton::clicked, this, &frmSelectObjects::ok);
    // Cancel goes straight to reject(), so nothing is added to the project and m_added keeps its
    // initial value.
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelectObjects::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, HelpContext::LoadFromFile, m_ui); });
}

void frmSelectObjects::ok()
{
    QStringList chosen;
    // Walking the rows from the top gives the titles in list order, whatever order they were
    // clicked in. With rows 0 and 2 selected, chosen holds those two titles.
    for (int row = 0; row < lstObjects->count(); ++row)
        if (lstObjects->item(row)->isSelected())
            chosen.push_back(lstObjects->item(row)->text());
    // Objects are passed by title and not by row number, so the text in the list must stay exactly
    // as listTitles() gave it. With no row selected the call is still made, with an empty list,
    // and the dialog is accepted.
    m_added = loadfrom::addChosen(m_project, m_other, m_kind, chosen, chkLinked->isChecked(), m_ui);
    accept();
}
