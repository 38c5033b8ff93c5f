#include "output/ui/frmTextFile.h"

#include "base/UserInteraction.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "output/OutputChordDisplay.h"
#include "output/ui/PdfExport.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Repaints and a Cancel click are looked at this often while converting; once per
// character would spend most of the time on events.
constexpr int EventIntervalMs = 30;

} // namespace

frmTextFile::frmTextFile(const SbProject& project, UserInteraction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_project(project), m_ui(ui)
{
    setObjectName(QStringLiteral("frmTextFile"));
    setWindowTitle(tr("Creating text document"));

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(iconSize));
    lblSong = new QLabel(tr("Processing text in %1").arg(QString()), this);
    lblSong->setObjectName(QStringLiteral("lblSong"));
    lblSong->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    pbSong = new QProgressBar(this);
    pbSong->setObjectName(QStringLiteral("pbSong"));
    pbSong->setTextVisible(false);
    auto* lblProject = new QLabel(tr("Total progress"), this);
    lblProject->setObjectName(QStringLiteral("lblProject"));
    pbProject = new QProgressBar(this);
    pbProject->setObjectName(QStringLiteral("pbProject"));
    pbProject->setTextVisible(false);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* bars = new QVBoxLayout;
    bars->addWidget(lblSong);
    bars->addWidget(pbSong);
    bars->addWidget(lblProject);
    bars->addWidget(pbProject);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(bars, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdCancel, &QPushButton::clicked, this, &frmTextFile::reject);
}

void frmTextFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(0, this, [this] {
        // Closed before the conversion began: nothing to do.
        if (!isVisible())
            return;
        convert();
        if (m_outcome == Outcome::Cancelled)
            QDialog::reject();
        else
            accept();
    });
}

void frmTextFile::reject()
{
    // Escape and Cancel during the conversion stop it at the next character; the
    // window closes once the conversion has unwound.
    if (m_running) {
        m_cancel = true;
        return;
    }
    QDialog::reject();
}

Result<QString> frmTextFile::songText(const SbSong& song) const
{
    // An open song window keeps the song's working copy current, so its unsaved edits
    // are read from there. Without a way to ask, the working copy is read for every
    // song: it equals the saved text unless a window holds edits.
    if (hasOpenWindow && !hasOpenWindow(song))
        return textexport::committedSongText(song);
    QTextDocument doc;
    if (const Result<void> read = rtf::readSongText(song.EditText(), &doc); !read)
        return Failure{read.error()};
    return textexport::documentPlainText(doc);
}

bool frmTextFile::progress(int songIndex, int position, int size)
{
    if (songIndex != m_lastSong) {
        m_lastSong = songIndex;
        pbProject->setValue(songIndex);
        pbSong->setMaximum(qMax(size, 1));
        const SongPtr song = m_project.Song(songIndex);
        lblSong->setText(tr("Processing text in %1").arg(song ? song->Title() : QString()));
    }
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= EventIntervalMs) {
        pbSong->setValue(position);
        QApplication::processEvents();
        m_sinceEvents.start();
    }
    return !m_cancel;
}

Result<textexport::Text> frmTextFile::run()
{
    m_cancel = false;
    m_running = true;
    m_lastSong = -1;
    m_sinceEvents.invalidate();
    pbProject->setMaximum(qMax(m_project.SongCount(), 1));
    Result<textexport::Text> result = textexport::exportProjectText(
        m_project, UseChords ? textexport::Mode::ChordsOverLyrics : textexport::Mode::Lyrics,
        [this](const SbSong& song) { return songText(song); },
        [this](int songIndex, int position, int size) {
            return progress(songIndex, position, size);
        },
        // Chord lines show the chords as the print dialog or the preview last did.
        loadOutputChordDisplay());
    m_running = false;
    return result;
}

frmTextFile::Outcome frmTextFile::convert()
{
    // The text is made once; the encoding is chosen after seeing what it holds.
    const Result<textexport::Text> result = run();
    const bool done = result && !result->cancelled;
    textexport::Encoding chosen = encoding;
    if (done && !m_cancel && chosen == textexport::Encoding::Windows1252 &&
        !result->lacking.isEmpty()) {
        // Some characters have no place in Windows-1252: offer UTF-8, where nothing
        // is replaced, before writing question marks into the user's document.
        // The list can run to hundreds of rows for a book in another script: it
        // goes in a scrolling box, so the three choices stay on the screen.
        ReportList list{{tr("Where"), tr("Character")}, {}};
        for (const auto& row : result->lackingCharacters)
            list.rows.push_back({row.where, row.character});
        const UserInteraction::Answer answer = m_ui.report(
            tr("A Windows-1252 text document cannot hold these characters:"), list,
            tr("Save the document as UTF-8 instead, so that nothing is replaced? (No writes a "
               "question mark for each.)"),
            UserInteraction::Icon::Question, UserInteraction::Buttons::YesNoCancel);
        if (answer == UserInteraction::Answer::Cancel)
            return m_outcome = Outcome::Cancelled;
        if (answer == UserInteraction::Answer::Yes)
            chosen = textexport::Encoding::Utf8;
    }

    if ((result && result->cancelled) || m_cancel)
        return m_outcome = Outcome::Cancelled;
    if (!result) {
        m_ui.message(
            tr("An unexpected error occurred while processing the file.\n%1").arg(result.error()),
            UserInteraction::Icon::Warning);
        return m_outcome = Outcome::Failed;
    }
    pbProject->setValue(pbProject->maximum());
    if (const Result<void> written =
            textexport::writeDocument(TextFile, textexport::encode(result->text, chosen));
        !written) {
        m_ui.message(tr("The text file could not be saved.\n\n%1").arg(written.error()),
                     UserInteraction::Icon::Warning);
        return m_outcome = Outcome::Failed;
    }
    return m_outcome = Outcome::Written;
}

namespace {

void exportText(QWidget* parent, const SbProject& project, UserInteraction& ui, bool useChords,
                const OpenSongCheck& hasOpenWindow, const DialogRunner& run)
{
    // Offered beside the project file, not in whatever folder the program was
    // started from.
    QString path =
        ui.saveFileName(QString(), QObject::tr("Text files (*.txt)"),
                        suggestedExportPath(project, project.Title(), QStringLiteral(".txt")));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    frmTextFile window(project, ui, parent);
    window.TextFile = path;
    window.UseChords = useChords;
    window.hasOpenWindow = hasOpenWindow;
    runModal(run, window);
}

} // namespace

void SaveLyricsToTextDocument(QWidget* parent, const SbProject& project, UserInteraction& ui,
                              const OpenSongCheck& hasOpenWindow, const DialogRunner& run)
{
    exportText(parent, project, ui, false, hasOpenWindow, run);
}

void ConvertToTextDocument(QWidget* parent, const SbProject& project, UserInteraction& ui,
                           const OpenSongCheck& hasOpenWindow, const DialogRunner& run)
{
    exportText(parent, project, ui, true, hasOpenWindow, run);
}
