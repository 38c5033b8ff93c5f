#pragma once
#include "tools/FontAdjustRun.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// "Adjusting fonts": runs an adjustment over the book or one song with a bar over
// the current song's text, a bar over the songs, and Cancel. Pending window events
// run between format runs, so Cancel is seen while the work goes on.
class frmAdjustProgress : public QDialog
{
    Q_OBJECT
public:
    frmAdjustProgress(SbProject& project, const fontadjust::Request& request,
                      fontadjust::OpenDocumentLookup openDocument, QWidget* parent = nullptr);

    // Every song of the project in book order; the song of the active window.
    fontadjust::RunResult AdjustAll();
    fontadjust::RunResult AdjustOne(const SongPtr& song);

    bool cancelled() const { return m_cancel; }

    void reject() override;

private:
    fontadjust::RunResult run(const std::vector<SongPtr>& songs);

    SbProject& m_project;
    fontadjust::Request m_request;
    fontadjust::OpenDocumentLookup m_openDocument;
    bool m_cancel = false;
    QLabel* lblSong;
    QProgressBar* pbChars;
    QProgressBar* pbSongs;
    QPushButton* cmdCancel;
};
