#pragma once
#include "base/ui/DialogRunner.h"
#include "output/PrintJob.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class PrinterSystem;
class SbProject;
class UserInteraction;
struct PrintSession;

// The printing window: runs the job once when first shown, as one print document or
// one per song as the choices say, and closes at the end. Cancel (or closing the window, or Escape)
// stops the job before the next document and says so.
class frmPrintProgress : public QDialog
{
    Q_OBJECT
public:
    frmPrintProgress(const SbProject& project, const PrintChoices& choices, PrinterSystem& printers,
                     const PrintSession& session, UserInteraction& ui, QWidget* parent = nullptr);

    // Runs the job now (the window's first showing does this itself). False when
    // the user stopped it.
    bool runJob();
    bool wasCancelled() const { return m_cancelled; }
    bool isRunning() const { return m_running; }

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool showProgress(const PrintProgress& progress);

    const SbProject& m_project;
    PrintChoices m_choices;
    PrinterSystem& m_printers;
    const PrintSession& m_session;
    UserInteraction& m_ui;
    bool m_started = false;
    bool m_running = false;
    bool m_cancelled = false;

    QLabel* lblGeneral;
    QLabel* lblSpecific;
    QProgressBar* pbSongs;
    QPushButton* cmdCancel;
};

// File > Print and the preview's Print button: the print dialog, then, when the
// user confirms, the printing window. The printer chosen is remembered for the run.
// A preset (the preview's Print) starts the dialog on the song shown.
void runPrintCommand(QWidget* parent, const SbProject& project, UserInteraction& ui,
                     const DialogRunner& run = {}, const std::optional<PrintPreset>& preset = {});
// Printing a set list: the print dialog on its entries, then the printing window,
// which prints the set list as one document in its order.
void runSetListPrintCommand(QWidget* parent, const SbProject& project, const SetList& list,
                            UserInteraction& ui, const DialogRunner& run = {});
void runSetListPrintCommand(QWidget* parent, const SbProject& project, const SetList& list,
                            PrinterSystem& printers, PrintSession& session, UserInteraction& ui,
                            const DialogRunner& run = {});

// The same with a given printer system and session (tests, other callers).
void runPrintCommand(QWidget* parent, const SbProject& project, PrinterSystem& printers,
                     PrintSession& session, UserInteraction& ui, const DialogRunner& run = {},
                     const std::optional<PrintPreset>& preset = {});
