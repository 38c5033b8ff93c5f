/*
 * Runs the PDF exports for a book, a single song or a set list. The three commands share one path:
 * ask for a file, fill a BookPdfOptions and hand both to exportPdfWithProgress. That function
 * calls writeBookPdf with the progress window up; the progress callback leads to step(), which
 * lets pending events run and so learns of a cancel through m_cancelled. An empty answer from the
 * file dialog ends a command before anything is written.
 */
#include "PdfExport.h"

#include "ProgressControls.h"
#include "base/UserInteraction.h"
#include "model/Paths.h"
#include "model/SbProject.h"
#include "output/OutputChordDisplay.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frmExportProgress::frmExportProgress(QWidget* parent) : QDialog(parent)
{
    const ProgressControls c = makeProgressControls(
        this, tr("Export to PDF"), tr("Cantorelle is writing the PDF document..."));
    lblGeneral = c.lblGeneral;
    lblSpecific = c.lblSpecific;
    pbSongs = c.pbSongs;
    cmdCancel = c.cmdCancel;
    auto* all = new QVBoxLayout(this);
    all->addLayout(c.text);
    all->addLayout(c.buttons);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExportProgress::reject);
}

bool frmExportProgress::step(int done, int total, const QString& song)
{
    // A total of 0 would give the range 0 to 0, which QProgressBar draws as a busy indicator; with
    // at least 1 it stays a normal bar.
    pbSongs->setRange(0, std::max(1, total));
    pbSongs->setValue(done);
    lblSpecific->setText(song.isEmpty() ? tr("Table of contents and index") : song);
    // Repaints and a click on Cancel get their turn here. This must come before the return, so
    // that a cancel just made already counts in this step.
    QCoreApplication::processEvents();
    return !m_cancelled;
}

// Escape leads here too. The base reject() is not called, so the window stays up until
// exportPdfWithProgress hides it; the disabled button shows that the cancel was taken.
void frmExportProgress::reject()
{
    m_cancelled = true;
    cmdCancel->setEnabled(false);
}

void frmExportProgress::closeEvent(QCloseEvent* event)
{
    m_cancelled = true;
    // Refusing the close keeps the window up while step() may still be called; the close counts as
    // a cancel instead.
    event->ignore();
}

QString suggestedPdfPath(const SbProject& project, const QString& name)
{
    return suggestedExportPath(project, name, QStringLiteral(".pdf"));
}

QString suggestedExportPath(const SbProject& project, const QString& name, const QString& extension)
{
    const QString folder = project.Path.isEmpty() ? QDir::homePath() : FolderOfPath(project.Path);
    return QDir(folder).filePath(FileNameFromTitle(name) + extension);
}

bool exportPdfWithProgress(QWidget* parent, const SbProject& project, const QString& path,
                           BookPdfOptions options, UserInteraction& ui)
{
    frmExportProgress progress(parent);
    progress.show();
    // Both callbacks capture by reference: they use the window and ui of this call and must not be
    // run after it returns.
    options.progress = [&](int done, int total, const QString& song) {
        return progress.step(done, total, song);
    };
    options.warning = [&ui](const QString& message) {
        ui.message(message, UserInteraction::Icon::Warning);
    };
    const Result<BookPdfResult> result = writeBookPdf(project, path, options);
    progress.hide();
    // A cancel comes back as a successful Result with cancelled set, so it needs its own test
    // beside the failure below; result-> may be read only when result is true.
    if (result && result->cancelled) {
        ui.message(QObject::tr("The export was cancelled. No file was written."),
                   UserInteraction::Icon::Information);
        return false;
    }
    if (!result) {
        ui.message(QObject::tr("Cantorelle could not export the PDF document.\r\n\r\n%1")
                       .arg(result.error()),
                   UserInteraction::Icon::Warning);
        return false;
    }
    return true;
}

namespace {
QString askPdfPath(const QString& suggested, UserInteraction& ui)
{
    QString path = ui.saveFileName(QObject::tr("Export to PDF"),
                                   QObject::tr("PDF documents (*.pdf)"), suggested);
    // An empty path means no file was chosen and must stay empty, or the callers would go on with
    // ".pdf". Otherwise "book" becomes "book.pdf", while "book.PDF" is kept.
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}
} // namespace

void exportBookPdfCommand(QWidget* parent, const SbProject& project, UserInteraction& ui)
{
    const QString path = askPdfPath(suggestedPdfPath(project, project.Title()), ui);
    if (path.isEmpty())
        return;
    BookPdfOptions options;
    // The chords as the print dialog or the preview last showed them.
    options.display = loadOutputChordDisplay();
    const UserInteraction::Answer overheads = ui.message(
        QObject::tr("Add overhead sheets (the songs again, without chords) after the song sheets?"),
        UserInteraction::Icon::Question, UserInteraction::Buttons::YesNoCancel);
    if (overheads == UserInteraction::Answer::Cancel)
        return;
    options.overheads = overheads == UserInteraction::Answer::Yes;
    exportPdfWithProgress(parent, project, path, options, ui);
}

void exportSongPdfCommand(QWidget* parent, const SbProject& project, const SongPtr& song,
                          bool overhead, UserInteraction& ui)
{
    if (!song)
        return;
    const QString path = askPdfPath(suggestedPdfPath(project, song->Title()), ui);
    if (path.isEmpty())
        return;
    BookPdfOptions options;
    // The chords as the print dialog or the preview last showed them.
    options.display = loadOutputChordDisplay();
    options.songTitles = QStringList{song->Title()};
    // Exactly one of the two is true: the export holds either song sheets or overhead sheets.
    options.songSheets = !overhead;
    options.overheads = overhead;
    options.contents = false;
    options.index = false;
    exportPdfWithProgress(parent, project, path, options, ui);
}

ChordDisplay setListDisplay()
{
    // The chords as the print dialog or the preview last showed them (notation,
    // diagrams, both chords), but moved and capoed only as the set list's entries say.
    ChordDisplay display = loadOutputChordDisplay();
    display.transpose = 0;
    display.capo = ChordDisplay::SongCapo;
    return display;
}

void exportSetListPdfCommand(QWidget* parent, const SbProject& project, const SetList& list,
                             UserInteraction& ui)
{
    // Tested before the file dialog, so that the user is not asked for a name that would go
    // unused.
    if (list.entries.empty()) {
        ui.message(QObject::tr("The set list '%1' has no songs.").arg(list.name),
                   UserInteraction::Icon::Information);
        return;
    }
    const QString path = askPdfPath(suggestedPdfPath(project, list.name), ui);
    if (path.isEmpty())
        return;
    BookPdfOptions options;
    options.display = setListDisplay();
    options.entries = entriesOf(list);
    options.contents = false;
    options.index = false;
    exportPdfWithProgress(parent, project, path, options, ui);
}
