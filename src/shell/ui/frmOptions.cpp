/*
 * Builds the options dialog in code and moves values between its controls, the shared settings
 * record and the stored settings. The constructor fills the controls from the record before it
 * connects their signals; after that an edit only enables Apply, and nothing reaches the record
 * until Apply runs, from its own button or from Ok. The record is held by reference, so it must
 * outlive the dialog, and its owner sees applied values at once. The same dialog is opened after a
 * failed autosave, once the warning has been shown.
 */
#include "shell/ui/frmOptions.h"

#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/frmHelp.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // A push button in a dialog is auto-default unless told otherwise and would take Enter
    // whenever it has the focus. Turning that off leaves Enter to the one button made default,
    // here Ok.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmOptions::frmOptions(Settings& settings, UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_ui(ui)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabOptions"));

    auto* autosaveTab = new QWidget(tabs);
    chkAutoSave = new QCheckBox(tr("Autosave project"), autosaveTab);
    chkAutoSave->setObjectName(QStringLiteral("chkAutoSave"));
    txtSaveTo = new QLineEdit(autosaveTab);
    txtSaveTo->setObjectName(QStringLiteral("txtSaveTo"));
    // Room for a usual folder path; the dialog has a fixed size.
    txtSaveTo->setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    cmdBrowse = button(tr("..."), "cmdBrowse", autosaveTab);
    cmdBrowse->setFixedWidth(cmdBrowse->fontMetrics().horizontalAdvance(cmdBrowse->text()) * 3);
    cmdBrowse->setToolTip(tr("Choose the autosave folder"));
    txtAutosaveFreq = new QLineEdit(autosaveTab);
    txtAutosaveFreq->setObjectName(QStringLiteral("txtAutosaveFreq"));
    txtAutosaveFreq->setMaximumWidth(fontMetrics().averageCharWidth() * 8);
    auto* saveTo = new QLabel(tr("Save to"), autosaveTab);
    saveTo->setBuddy(txtSaveTo);
    auto* every = new QLabel(tr("Every"), autosaveTab);
    every->setBuddy(txtAutosaveFreq);

    auto* grid = new QGridLayout(autosaveTab);
    grid->addWidget(chkAutoSave, 0, 0, 1, 3);
    grid->addWidget(saveTo, 1, 0);
    grid->addWidget(txtSaveTo, 1, 1);
    grid->addWidget(cmdBrowse, 1, 2);
    auto* minutes = new QHBoxLayout;
    minutes->addWidget(txtAutosaveFreq);
    minutes->addWidget(new QLabel(tr("minutes"), autosaveTab));
    minutes->addStretch();
    grid->addWidget(every, 2, 0);
    grid->addLayout(minutes, 2, 1, 1, 2);
    grid->setRowStretch(3, 1);
    tabs->addTab(autosaveTab, tr("Autosave"));

    auto* startupTab = new QWidget(tabs);
    chkTips = new QCheckBox(tr("Show tips at startup"), startupTab);
    chkTips->setObjectName(QStringLiteral("chkTips"));
    auto* startup = new QVBoxLayout(startupTab);
    startup->addWidget(chkTips);
    startup->addStretch();
    tabs->addTab(startupTab, tr("Startup"));

    auto* cmdHelp = button(tr("Help"), "cmdHelp", this);
    auto* cmdOk = button(tr("Ok"), "cmdOk", this);
    cmdOk->setDefault(true);
    auto* cmdCancel = button(tr("Cancel"), "cmdCancel", this);
    cmdApply = button(tr("Apply"), "cmdApply", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Needs the controls of both tabs and cmdApply to exist, because setValues writes to them.
    setValues(options::fromSettings(settings));

    // clicked comes only from a user action, while textChanged also follows setText. That is how a
    // folder picked in browse enables Apply without a call of its own.
    connect(chkAutoSave, &QCheckBox::clicked, this, &frmOptions::markEdited);
    connect(chkTips, &QCheckBox::clicked, this, &frmOptions::markEdited);
    connect(txtSaveTo, &QLineEdit::textChanged, this, &frmOptions::markEdited);
    connect(txtAutosaveFreq, &QLineEdit::textChanged, this, &frmOptions::markEdited);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmOptions::browse);
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::Apply);
    // Applies even while the Apply button is disabled, so each Ok writes the record and the store.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, HelpContext::Options, m_ui); });
}

OptionsValues frmOptions::values() const
{
    // The braces fill OptionsValues by position, so the order must match its fields. The minutes
    // go out as typed, unchecked text.
    return {chkAutoSave->isChecked(), txtSaveTo->text(), txtAutosaveFreq->text(),
            chkTips->isChecked()};
}

void frmOptions::setValues(const OptionsValues& values)
{
    chkAutoSave->setChecked(values.autosave);
    txtSaveTo->setText(values.saveTo);
    txtAutosaveFreq->setText(values.minutesText);
    chkTips->setChecked(values.showTips);
    // Must come last: a setText that changes the text fires textChanged, and markEdited would
    // leave Apply enabled though the user has edited nothing.
    cmdApply->setEnabled(false);
}

void frmOptions::Apply()
{
    // Every input is accepted: minutes that do not read as a number count as 0.
    options::applyTo(values(), m_settings);
    // The store is written from the record, so the record has to be updated first.
    SaveSettings(m_settings);
    cmdApply->setEnabled(false);
}

void frmOptions::markEdited()
{
    cmdApply->setEnabled(true);
}

void frmOptions::browse()
{
    const QString folder = m_ui.folderName(tr("Autosave folder"), txtSaveTo->text());
    // An empty answer leaves the field, and with it the state of Apply, as it was.
    if (!folder.isEmpty())
        txtSaveTo->setText(folder);
}

void ReportAutosaveFailure(QWidget* parent, const QString& message, Settings& settings,
                           UserInteraction& ui, const DialogRunner& run)
{
    ui.message(message, UserInteraction::Icon::Warning);
    // The dialog is a local object, so it has to be finished by the time runModal returns.
    frmOptions dialog(settings, ui, parent);
    runModal(run, dialog);
}
