/*
 * Builds the widgets that progress windows share and returns them in two layouts, which the caller
 * must still put into the dialog.
 */
#include "ProgressControls.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

ProgressControls makeProgressControls(QDialog* dialog, const QString& title, const QString& general)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowTitle(title);
    dialog->setModal(true);
    ProgressControls c;
    c.lblGeneral = new QLabel(general, dialog);
    c.lblGeneral->setObjectName(QStringLiteral("lblGeneral"));
    c.lblSpecific = new QLabel(dialog);
    c.lblSpecific->setObjectName(QStringLiteral("lblSpecific"));
    c.pbSongs = new QProgressBar(dialog);
    c.pbSongs->setObjectName(QStringLiteral("pbSongs"));
    c.pbSongs->setMinimumWidth(300);
    c.cmdCancel = new QPushButton(QDialog::tr("Cancel"), dialog);
    c.cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    // Neither layout has a parent yet, so the caller has to add both to the dialog's own layout.
    // The widgets are already children of the dialog and are deleted with it.
    c.text = new QVBoxLayout;
    c.text->addWidget(c.lblGeneral);
    c.text->addWidget(c.lblSpecific);
    c.text->addWidget(c.pbSongs);
    c.buttons = new QHBoxLayout;
    c.buttons->addStretch();
    c.buttons->addWidget(c.cmdCancel);
    return c;
}
