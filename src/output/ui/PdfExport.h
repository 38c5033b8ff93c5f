#pragma once
#include "model/SbSong.h"
#include "output/BookPdf.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class SbProject;
class UserInteraction;

// The window shown while a PDF is written: what is being drawn, a bar, and Cancel,
// which stops the export before the next part and leaves no file behind.
class frmExportProgress : public QDialog
{
    Q_OBJECT
public:
    explicit frmExportProgress(QWidget* parent = nullptr);
    // Called by the export before each part; false once the user has cancelled.
    bool step(int done, int total, const QString& song);
    bool wasCancelled() const { return m_cancelled; }

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_cancelled = false;
    QLabel* lblGeneral;
    QLabel* lblSpecific;
    QProgressBar* pbSongs;
    QPushButton* cmdCancel;
};

// Writes the PDF with the progress window up, and reports a failure or a cancel
// through ui. True when the file was written.
bool exportPdfWithProgress(QWidget* parent, const SbProject& project, const QString& path,
                           BookPdfOptions options, UserInteraction& ui);

// File > Export to PDF...: asks for the file and whether to add overheads, then
// writes the whole book (contents, song sheets in book order, overheads, index).
void exportBookPdfCommand(QWidget* parent, const SbProject& project, UserInteraction& ui);
// The preview's export: the song shown, with or without chords as it is shown.
void exportSongPdfCommand(QWidget* parent, const SbProject& project, const SongPtr& song,
                          bool overhead, UserInteraction& ui);

// A set list as one PDF: its songs in its order, each with its entry's
// transposition and capo; no contents or index.
void exportSetListPdfCommand(QWidget* parent, const SbProject& project, const SetList& list,
                             UserInteraction& ui);
// How set list output shows chords: the notation, diagrams and "both" last chosen,
// with no transposition or capo beyond the entries' own.
ChordDisplay setListDisplay();

// The file name offered for a PDF: the project's folder and the given name.
QString suggestedPdfPath(const SbProject& project, const QString& name);
// The same for any document written from the project: the project's folder (the
// home folder for a project never saved), the name made safe for a file name,
// and the extension (".txt").
QString suggestedExportPath(const SbProject& project, const QString& name,
                            const QString& extension);
