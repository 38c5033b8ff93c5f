#pragma once
#include "base/ui/DialogRunner.h"
#include "output/TextExport.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class SbProject;
class SbSong;
class UserInteraction;

// Tells whether a song has an open song window, whose unsaved edits then go into the
// export (the song's working copy) instead of its saved text. When none is given,
// every song's working copy is exported.
using OpenSongCheck = std::function<bool(const SbSong& song)>;

// "Creating text document": converts the whole songbook to one plain-text document
// with progress per song and for the book. The file is written only when every song
// has been converted; Cancel writes nothing and leaves an existing file as it was.
class frmTextFile : public QDialog
{
    Q_OBJECT
public:
    frmTextFile(const SbProject& project, UserInteraction& ui, QWidget* parent = nullptr);

    QString TextFile;
    bool UseChords = false;
    OpenSongCheck hasOpenWindow;
    // Windows-1252 is the text document's format as it has always been. When the
    // songbook holds characters that code page lacks, the window asks whether to
    // write UTF-8 instead (nothing replaced) or Windows-1252 with "?" for each.
    textexport::Encoding encoding = textexport::Encoding::Windows1252;

    enum class Outcome { NotRun, Written, Cancelled, Failed };
    // Converts and writes; the dialog starts this itself once it is shown. Errors are
    // reported through the seam.
    Outcome convert();
    Outcome outcome() const { return m_outcome; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Result<textexport::Text> run();
    bool progress(int songIndex, int position, int size);
    Result<QString> songText(const SbSong& song) const;

    const SbProject& m_project;
    UserInteraction& m_ui;
    QLabel* lblSong;
    QProgressBar* pbSong;
    QProgressBar* pbProject;
    QPushButton* cmdCancel;
    bool m_cancel = false;
    bool m_running = false;
    bool m_started = false;
    int m_lastSong = -1;
    QElapsedTimer m_sinceEvents;
    Outcome m_outcome = Outcome::NotRun;
};

// Tools > "Save lyrics to text document..." and "Convert to text document...": ask
// for the file (proposing the songbook's title) and run the export window. Nothing
// happens when the file dialog is cancelled.
void SaveLyricsToTextDocument(QWidget* parent, const SbProject& project, UserInteraction& ui,
                              const OpenSongCheck& hasOpenWindow = {},
                              const DialogRunner& run = {});
void ConvertToTextDocument(QWidget* parent, const SbProject& project, UserInteraction& ui,
                           const OpenSongCheck& hasOpenWindow = {}, const DialogRunner& run = {});
