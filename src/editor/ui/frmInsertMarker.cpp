#include "frmInsertMarker.h"

#include "editor/MarkerRules.h"
#include "frmNewSong.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmInsertMarker::frmInsertMarker(const SbProject& project, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInsertMarker"));
    setWindowTitle(tr("Layout marker"));
    cmbLayout = new QComboBox(this);
    cmbLayout->setObjectName(QStringLiteral("cmbLayout"));
    cmbKey = new QComboBox(this);
    cmbKey->setObjectName(QStringLiteral("cmbKey"));
    fillLayoutAndKeyBoxes(cmbLayout, cmbKey, project);

    auto* form = new QFormLayout;
    auto* label1 = new QLabel(tr("Layout"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(tr("Key"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    form->addRow(label1, cmbLayout);
    form->addRow(label2, cmbKey);

    auto* buttons = new QDialogButtonBox(this);
    cmdOk = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

frmInsertMarker::Values frmInsertMarker::values() const
{
    return {cmbLayout->currentText(), cmbKey->currentText()};
}

void frmInsertMarker::setValues(const Values& v)
{
    cmbLayout->setCurrentIndex(cmbLayout->findText(v.layoutTitle, Qt::MatchExactly));
    cmbKey->setCurrentIndex(std::max(0, cmbKey->findText(v.keyName, Qt::MatchExactly)));
}

QString frmInsertMarker::markerText() const
{
    const Values v = values();
    return markerrules::layoutMarkerText(v.keyName, v.layoutTitle);
}
