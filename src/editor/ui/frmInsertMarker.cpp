/*
 * Builds a small dialog from the layout and key rows and the buttons that frmNewSong.cpp supplies,
 * and turns the two selections into marker text. Ok accepts without any check, so the caller reads
 * values() or markerText() afterwards.
 */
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
    auto* form = new QFormLayout;
    // The boxes are created as children of this dialog, so Qt destroys them with it; the pointers
    // kept here do not own them.
    const LayoutKeyRows rows = addLayoutAndKeyRows(this, form, project);
    cmbLayout = rows.cmbLayout;
    cmbKey = rows.cmbKey;

    auto* buttons = new QDialogButtonBox(this);
    const OkCancelButtons okCancel = addOkCancelButtons(buttons);
    cmdOk = okCancel.cmdOk;
    cmdCancel = okCancel.cmdCancel;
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

// The two boxes treat an unknown text differently: findText() gives -1, which leaves no layout
// selected, while a key falls back to index 0, "C".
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
