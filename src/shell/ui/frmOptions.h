#pragma once
#include "base/ui/DialogRunner.h"
#include "shell/Options.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class UserInteraction;

// Tools > Options: the autosave settings and whether the tip of the day shows at
// start. Apply and Ok write the record and all seven settings to the store; Cancel
// keeps what an earlier Apply stored.
class frmOptions : public QDialog
{
    Q_OBJECT
public:
    frmOptions(Settings& settings, UserInteraction& ui, QWidget* parent = nullptr);

    OptionsValues values() const;
    void setValues(const OptionsValues& values);
    // Stores the controls' values in the record and the store, and disables Apply.
    void Apply();

private:
    void markEdited();
    void browse();

    Settings& m_settings;
    UserInteraction& m_ui;
    QCheckBox* chkAutoSave;
    QLineEdit* txtSaveTo;
    QPushButton* cmdBrowse;
    QLineEdit* txtAutosaveFreq;
    QCheckBox* chkTips;
    QPushButton* cmdApply;
};

// After a failed autosave: warns with the message (Autosave::Report::message), then
// opens the Options dialog so that the user can pick another folder or turn autosave
// off. The main window connects AutosaveTimer::failed to this.
void ReportAutosaveFailure(QWidget* parent, const QString& message, Settings& settings,
                           UserInteraction& ui, const DialogRunner& run = {});
