#pragma once
#include "base/ui/DialogRunner.h"
#include "output/PrintJob.h"

#include <QDialog>
#include <optional>

class ChordDisplayControls;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class PrinterSystem;
class SbProject;
class UserInteraction;
struct PrintSession;

// The print dialog: printer, copies, what to print and which songs. Ok records the
// choices in the session and in choices(); the progress window then prints them.
class frmPrint : public QDialog
{
    Q_OBJECT
public:
    frmPrint(const SbProject& project, PrinterSystem& printers, PrintSession& session,
             UserInteraction& ui, QWidget* parent = nullptr);

    // Fills the printer list and selects the printer in use; false (after saying so)
    // when no printer is installed.
    bool prepare();
    // prepare(), then the dialog modally: true when the user pressed Ok. Closing the
    // dialog by its frame counts as Cancel.
    bool SelectPrinter();

    PrintDialogValues values() const;
    void setValues(const PrintDialogValues& values);
    // Prints the set list in place of a choice of songs: the list shows its
    // entries in order (all printed), the contents and index are not offered, and
    // the job is one document.
    void setSetList(const SetList& list);
    // Runs the system's printer dialog (Printer properties...).
    void setDialogRunner(DialogRunner run) { m_run = std::move(run); }
    const PrintChoices& choices() const { return m_choices; }

private:
    void printerChanged(int index);
    void updateSongList();
    void ok();
    void editPrinterProperties();
    void updateSheetNote();

    const SbProject& m_project;
    PrinterSystem& m_printers;
    PrintSession& m_session;
    UserInteraction& m_ui;
    PrintChoices m_choices;
    std::optional<SetList> m_setList;
    DialogRunner m_run;

    QLabel* lblSelect;
    QComboBox* cmbPrinters;
    QLabel* lblCopies;
    QLineEdit* txtCopies;
    QCheckBox* chkSongs;
    QCheckBox* chkOverhead;
    QCheckBox* chkNumeric;
    QCheckBox* chkAlphabetical;
    QCheckBox* chkSeparate; // each song a print document of its own
    QPushButton* cmdProperties;
    QLabel* lblLayout;
    QComboBox* cmbLayout; // pages per sheet side: one, 2-up or booklet
    QLabel* lblSheet;     // the sheet 2-up and booklets print on
    QListWidget* lstSongs;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;
    ChordDisplayControls* ctlChords; // how the song sheets show their chords
};
