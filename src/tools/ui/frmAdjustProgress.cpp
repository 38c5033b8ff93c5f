#include "frmAdjustProgress.h"

#include "model/SbProject.h"
#include "output/ui/ProgressControls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frmAdjustProgress::frmAdjustProgress(SbProject& project, const fontadjust::Request& request,
                                     fontadjust::OpenDocumentLookup openDocument, QWidget* parent)
    : QDialog(parent), m_project(project), m_request(request),
      m_openDocument(std::move(openDocument))
{
    setObjectName(QStringLiteral("frmAdjustProgress"));
    // No close box: the run ends by itself or by Cancel.
    const ProgressControls c = makeProgressControls(this, tr("Adjusting fonts"), QString());
    // The one label names the song ("Processing fonts in '...'"), so the second
    // line of the shared controls stays hidden; the characters bar goes above the
    // songs bar.
    lblSong = c.lblGeneral;
    c.lblSpecific->hide();
    pbSongs = c.pbSongs;
    cmdCancel = c.cmdCancel;
    pbChars = new QProgressBar(this);
    pbChars->setObjectName(QStringLiteral("pbChars"));
    c.text->insertWidget(c.text->indexOf(pbSongs), pbChars);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(c.text);
    layout->addLayout(c.buttons);
    resize(420, 150);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdjustProgress::reject);
}

fontadjust::RunResult frmAdjustProgress::AdjustAll()
{
    // The whole book in book order, copied: the list must not move under the run
    // while the window handles events.
    return run(std::vector<SongPtr>(m_project.Songs()));
}

fontadjust::RunResult frmAdjustProgress::AdjustOne(const SongPtr& song)
{
    return run(song ? std::vector<SongPtr>{song} : std::vector<SongPtr>{});
}

void frmAdjustProgress::reject()
{
    // Escape and Cancel only raise the flag; the run closes the window when it
    // sees it.
    m_cancel = true;
}

fontadjust::RunResult frmAdjustProgress::run(const std::vector<SongPtr>& songs)
{
    m_cancel = false;
    pbSongs->setRange(0, std::max<int>(1, int(songs.size())));
    pbSongs->setValue(0);
    show();
    fontadjust::RunProgress progress;
    progress.song = [this](int index, const QString& title) {
        pbSongs->setValue(index);
        lblSong->setText(tr("Processing fonts in '%1'").arg(title));
        QCoreApplication::processEvents();
    };
    progress.within = [this](int position, int length) {
        if (length > 0 && pbChars->maximum() != length)
            pbChars->setRange(0, length);
        pbChars->setValue(position);
        QCoreApplication::processEvents();
        return !m_cancel;
    };
    fontadjust::RunResult result =
        fontadjust::adjustSongs(m_project, songs, m_request, m_openDocument, progress);
    result.cancelled = result.cancelled || m_cancel;
    hide();
    return result;
}
