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

void fillLayoutAndKeyBoxes(QComboBox* cmbLayout, QComboBox* cmbKey, const SbProject& project)
{
    cmbLayout->clear();
    for (const LayoutPtr& layout : project.Layouts())
        cmbLayout->addItem(layout->Title);
    cmbLayout->setCurrentIndex(cmbLayout->count() > 0 ? 0 : -1);
    cmbKey->clear();
    cmbKey->addItems(keys::displayNames());
    cmbKey->setCurrentIndex(0); // "C"
}

frmNewSong::frmNewSong(const SbProject& project, UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_project(project), m_ui(ui)
{
    setObjectName(QStringLiteral("frmNewSong"));
    setWindowTitle(tr("New song"));
    txtSongName = new QLineEdit(this);
    txtSongName->setObjectName(QStringLiteral("txtSongName"));
    cmbLayout = new QComboBox(this);
    cmbLayout->setObjectName(QStringLiteral("cmbLayout"));
    cmbKey = new QComboBox(this);
    cmbKey->setObjectName(QStringLiteral("cmbKey"));
    fillLayoutAndKeyBoxes(cmbLayout, cmbKey, project);

    auto* form = new QFormLayout;
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    form->addRow(label("Label3", tr("Song name")), txtSongName);
    form->addRow(label("Label1", tr("Layout")), cmbLayout);
    form->addRow(label("Label2", tr("Key")), cmbKey);

    auto* buttons = new QDialogButtonBox(this);
    cmdOk = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = buttons->addButton(tr("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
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

void frmNewSong::setValues(const newsong::Values& v)
{
    txtSongName->setText(v.name);
    cmbLayout->setCurrentIndex(cmbLayout->findText(v.layoutTitle, Qt::MatchExactly));
    cmbKey->setCurrentIndex(std::max(0, cmbKey->findText(v.keyName, Qt::MatchExactly)));
}

bool frmNewSong::eventFilter(QObject* watched, QEvent* event)
{
    // The whole name is selected whenever its box gets the focus, so typing replaces it.
    if (watched == txtSongName && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtSongName, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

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
