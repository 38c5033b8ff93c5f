/*
 * Provides the form rows and buttons that two dialogs share, and the dialog that asks for a new
 * song's name, layout and key. Ok runs newsong::check() on the current values and accepts only if
 * it finds no problem; the song itself is not created here. The project and the UserInteraction
 * are held by reference, so both must outlive the dialog.
 */
#include "frmNewSong.h"

#include "base/UserInteraction.h"
#include "base/ui/frmHelp.h"
#include "chords/Keys.h"
#include "model/SbProject.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kHelpNewSong = 1020;
}

// Fills the boxes once, from the project as it is now; layouts added later do not appear. A
// project without layouts leaves the layout box empty at index -1, and its currentText() is then
// an empty string. The labels are translated in frmNewSong's context whichever dialog asks for
// them.
LayoutKeyRows addLayoutAndKeyRows(QWidget* dialog, QFormLayout* form, const SbProject& project)
{
    auto* cmbLayout = new QComboBox(dialog);
    cmbLayout->setObjectName(QStringLiteral("cmbLayout"));
    auto* cmbKey = new QComboBox(dialog);
    cmbKey->setObjectName(QStringLiteral("cmbKey"));
    for (const LayoutPtr& layout : project.Layouts())
        cmbLayout->addItem(layout->Title);
    cmbLayout->setCurrentIndex(cmbLayout->count() > 0 ? 0 : -1);
    cmbKey->addItems(keys::displayNames());
    cmbKey->setCurrentIndex(0); // "C"

    auto* label1 = new QLabel(frmNewSong::tr("Layout"), dialog);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(frmNewSong::tr("Key"), dialog);
    label2->setObjectName(QStringLiteral("Label2"));
    label1->setBuddy(cmbLayout);
    label2->setBuddy(cmbKey);
    form->addRow(label1, cmbLayout);
    form->addRow(label2, cmbKey);
    return {cmbLayout, cmbKey};
}

// Connects nothing: each dialog decides what its buttons do, which lets one accept directly and
// another check first.
OkCancelButtons addOkCancelButtons(QDialogButtonBox* buttons)
{
    QPushButton* ok = buttons->addButton(frmNewSong::tr("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(frmNewSong::tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    return {ok, cancel};
}

frmNewSong::frmNewSong(const SbProject& project, UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_project(project), m_ui(ui)
{
    setObjectName(QStringLiteral("frmNewSong"));
    setWindowTitle(tr("New song"));
    txtSongName = new QLineEdit(this);
    txtSongName->setObjectName(QStringLiteral("txtSongName"));
    auto* form = new QFormLayout;
    auto* label3 = new QLabel(tr("Song name"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setBuddy(txtSongName);
    form->addRow(label3, txtSongName);
    const LayoutKeyRows rows = addLayoutAndKeyRows(this, form, project);
    cmbLayout = rows.cmbLayout;
    cmbKey = rows.cmbKey;

    auto* buttons = new QDialogButtonBox(this);
    const OkCancelButtons okCancel = addOkCancelButtons(buttons);
    cmdOk = okCancel.cmdOk;
    cmdCancel = okCancel.cmdCancel;
    cmdHelp = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // The button's own click is connected, not the box's accepted signal to accept(), so that ok()
    // can refuse and keep the dialog open.
    connect(cmdOk, &QPushButton::clicked, this, &frmNewSong::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmNewSong::help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtSongName->installEventFilter(this);
}

void frmNewSong::setDefaultName(const QString& name)
{
    txtSongName->setText(name);
}

newsong::Values frmNewSong::values() const
{
    return {txtSongName->text(), cmbLayout->currentText(), cmbKey->currentText()};
}

// A layout title that is not in the box clears the selection (index -1), whereas an unknown key
// name becomes the first key through max(0, -1) = 0.
void frmNewSong::setValues(const newsong::Values& v)
{
    txtSongName->setText(v.name);
    cmbLayout->setCurrentIndex(cmbLayout->findText(v.layoutTitle, Qt::MatchExactly));
    cmbKey->setCurrentIndex(std::max(0, cmbKey->findText(v.keyName, Qt::MatchExactly)));
}

// The selection waits for a zero timer because a mouse click gives the focus first and then places
// the caret, which would undo a selection made at once. The event is passed on, so the box still
// handles its focus as usual.
bool frmNewSong::eventFilter(QObject* watched, QEvent* event)
{
    // The whole name is selected whenever its box gets the focus, so typing replaces it.
    if (watched == txtSongName && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtSongName, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

// After a problem the dialog stays open with its entries intact, and the focus returns to the
// name, which the event filter then selects for retyping.
void frmNewSong::ok()
{
    const newsong::Problem problem = newsong::check(m_project, values());
    if (!problem.ok()) {
        m_ui.message(problem.message, UserInteraction::Icon::Warning);
        txtSongName->setFocus();
        return;
    }
    accept();
}

void frmNewSong::help()
{
    ShowHelpTopic(this, kHelpNewSong, m_ui);
}
