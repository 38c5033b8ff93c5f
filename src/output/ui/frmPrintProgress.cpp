/*
 * Prints the confirmed choices behind a modal window, and holds the commands that lead from the
 * print dialog to that window. The job runs on the window's own thread: showing the window queues
 * runJob(), which hands runPrintJob() callbacks for opening documents, reporting progress and
 * showing messages. Events are let in between documents, and that is when Cancel is noticed.
 * Cancel and closing only set a flag while the job runs; showProgress() passes it back to stop the
 * job. The commands share one printer system and one session unless the caller gives its own.
 */
#include "frmPrintProgress.h"

#include "PrinterSystem.h"
#include "ProgressControls.h"
#include "base/UserInteraction.h"
#include "frmPrint.h"
#include "model/BookPage.h"
#include "model/SbProject.h"
#include "output/DrawingSurface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

// The choices are copied, but the project, printers, session and user interaction are references
// that must outlive the window.
frmPrintProgress::frmPrintProgress(const SbProject& project, const PrintChoices& choices,
                                   PrinterSystem& printers, const PrintSession& session,
                                   UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_project(project), m_choices(choices), m_printers(printers),
      m_session(session), m_ui(ui)
{
    const ProgressControls c =
        makeProgressControls(this, tr("Printing"), tr("Cantorelle is printing"));
    lblGeneral = c.lblGeneral;
    lblSpecific = c.lblSpecific;
    pbSongs = c.pbSongs;
    cmdCancel = c.cmdCancel;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(c.text, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(c.buttons);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintProgress::reject);
}

void frmPrintProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window hidden and shown again must not queue the job a second time.
    if (m_started)
        return;
    // Once the window is on screen: the job runs from the event loop, which the
    // window's modal showing has started by then.
    QTimer::singleShot(0, this, [this] {
        // Checked again because runJob() may have been called directly between the showing and
        // this timer.
        if (m_started)
            return;
        runJob();
        // A stopped job ends in accept() too; wasCancelled() tells the two apart.
        accept();
    });
}

bool frmPrintProgress::runJob()
{
    // A second call prints nothing and answers from the cancel flag.
    if (m_started)
        return !m_cancelled;
    // Both flags are set before events are let in below. The timer from showEvent() then finds the
    // job started, and a Cancel pressed this early is recorded and does not close the window.
    m_started = true;
    m_running = true;
    // Draws the window now, since the first document may keep the thread busy for a while.
    repaint();
    QCoreApplication::processEvents();
    const std::vector<PrintItem> items = printItems(m_choices);
    const bool finished = runPrintJob(
        m_project, items,
        [this](const QString& job) {
            // A document name in the choices stands for a job that is one document; the printer
            // system is told so each time a document is opened.
            const bool wholeJob = !m_choices.documentName.isEmpty();
            const bool booklet = m_choices.layout == imposition::Layout::Booklet;
            return printDocument(m_choices.layout, bookpage::paperOf(m_project), wholeJob,
                                 [&](const paper::Paper& sheet) {
                                     // The document is opened on the sheet that printDocument()
                                     // asks for, not on the book's page, because 2-up and booklets
                                     // may need larger paper.
                                     return m_printers.newDocument(m_session.printer,
                                                                   m_session.copies, job, sheet,
                                                                   wholeJob, booklet);
                                 });
        },
        [this](const PrintProgress& p) { return showProgress(p); },
        [this](const QString& message) { m_ui.message(message, UserInteraction::Icon::Warning); },
        m_choices.documentName);
    // From here on reject() and closeEvent() close the window again.
    m_running = false;
    if (!finished)
        m_ui.message(printCancelledMessage(), UserInteraction::Icon::Information);
    return finished;
}

// Called by the job to report progress; returning false stops it. The title and the bar are shown
// for song sheets and overheads, and other stages have just the general line.
bool frmPrintProgress::showProgress(const PrintProgress& p)
{
    lblGeneral->setText(printStageText(p.kind));
    const bool isSong = p.kind == PrintItem::SongSheet || p.kind == PrintItem::Overhead;
    lblSpecific->setVisible(isSong);
    pbSongs->setVisible(isSong);
    if (isSong) {
        lblSpecific->setText(p.title);
        // The range goes first, because the bar ignores a value outside its range: with an old
        // range ending at 3, a value of 5 would be lost. At 3 of 12 the bar is a quarter full.
        pbSongs->setRange(0, p.stageCount);
        pbSongs->setValue(p.ordinal);
    }
    // The window repaints and its Cancel button is seen between documents only.
    QCoreApplication::processEvents();
    return !m_cancelled;
}

// The Cancel button and Escape come here. During the job the window stays open and the button is
// disabled, showing that the request was taken; the job ends at the next progress report.
void frmPrintProgress::reject()
{
    if (m_running) {
        m_cancelled = true;
        cmdCancel->setEnabled(false);
        return;
    }
    QDialog::reject();
}

void frmPrintProgress::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        m_cancelled = true;
        // Closing now would end the modal showing while the job is still printing from this
        // window.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void runPrintCommand(QWidget* parent, const SbProject& project, PrinterSystem& printers,
                     PrintSession& session, UserInteraction& ui, const DialogRunner& run,
                     const std::optional<PrintPreset>& preset)
{
    const auto show = [&](QDialog& d) { return runModal(run, d); };
    frmPrint dialog(project, printers, session, ui, parent);
    dialog.setDialogRunner(run);
    if (!dialog.prepare())
        return;
    // The preset is applied after prepare(), which may itself write the copies box, and starts
    // from the values the dialog then holds.
    if (preset)
        dialog.setValues(presetPrintValues(dialog.values(), *preset));
    if (show(dialog) != QDialog::Accepted)
        return;
    // The session now holds the printer and copies just confirmed, and the window reads them from
    // there.
    frmPrintProgress progress(project, dialog.choices(), printers, session, ui, parent);
    show(progress);
}

namespace {
// The printer in use stays chosen from one job to the next for the rest of the run.
PrinterSystem& systemPrinters()
{
    static QtPrinterSystem printers;
    return printers;
}
PrintSession& printSession()
{
    static PrintSession session;
    return session;
}
} // namespace

void runPrintCommand(QWidget* parent, const SbProject& project, UserInteraction& ui,
                     const DialogRunner& run, const std::optional<PrintPreset>& preset)
{
    // Song and set list printing use the same session, so a printer chosen for one is preselected
    // for the other.
    runPrintCommand(parent, project, systemPrinters(), printSession(), ui, run, preset);
}

void runSetListPrintCommand(QWidget* parent, const SbProject& project, const SetList& list,
                            PrinterSystem& printers, PrintSession& session, UserInteraction& ui,
                            const DialogRunner& run)
{
    // Answered before any dialog is built, as there would be nothing to choose.
    if (list.entries.empty()) {
        ui.message(QObject::tr("The set list '%1' has no songs.").arg(list.name),
                   UserInteraction::Icon::Information);
        return;
    }
    const auto show = [&](QDialog& d) { return runModal(run, d); };
    frmPrint dialog(project, printers, session, ui, parent);
    dialog.setDialogRunner(run);
    if (!dialog.prepare())
        return;
    dialog.setSetList(list);
    if (show(dialog) != QDialog::Accepted)
        return;
    frmPrintProgress progress(project, dialog.choices(), printers, session, ui, parent);
    show(progress);
}

void runSetListPrintCommand(QWidget* parent, const SbProject& project, const SetList& list,
                            UserInteraction& ui, const DialogRunner& run)
{
    runSetListPrintCommand(parent, project, list, systemPrinters(), printSession(), ui, run);
}
