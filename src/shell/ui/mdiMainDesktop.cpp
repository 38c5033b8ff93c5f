// The main window's part in the desktop's conventions: a caption naming the open
// book and marking unsaved changes, the status bar (command hints, and the key and
// chord at the caret), files dropped on the window, and the frame's size and place
// kept between runs.
#include "ProjectPane.h"
#include "base/AppInfo.h"
#include "base/UserInteraction.h"
#include "base/ui/WindowGeometry.h"
#include "editor/ui/frmSong.h"
#include "mdiMain.h"
#include "model/InputFile.h"
#include "model/Keys.h"
#include "model/Paths.h"
#include "shell/DroppedFiles.h"
#include "tools/ChordProFiles.h"
#include "tools/ImportText.h"
#include "tools/ui/frmImportSong.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>

namespace {

const QString kFrameGeometry = QStringLiteral("Main");

} // namespace

bool mdiMain::hasUnsavedChanges() const
{
    const SbProject* project = openProject();
    if (!project)
        return false;
    if (project->Changed)
        return true;
    for (const LayoutPtr& layout : project->Layouts())
        if (layout->Changed)
            return true;
    for (const frmSong* w : ChildWindows.windows())
        if (w->fChanged)
            return true;
    return false;
}

void mdiMain::refreshWindowTitle()
{
    const SbProject* project = openProject();
    if (!project) {
        setWindowModified(false);
        setWindowTitle(AppInfo::Title());
        return;
    }
    // A book never saved has no file name yet; its title stands for it.
    QString name = project->Path.isEmpty() ? project->Title() : FileNameOfPath(project->Path);
    // "[*]" in a name is shown as it stands, not taken for the modified mark.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(tr("%1[*] - %2").arg(name, AppInfo::Title()));
    setWindowModified(hasUnsavedChanges());
}

void mdiMain::songEdited(frmSong*)
{
    refreshWindowTitle();
}

void mdiMain::createStatusBar()
{
    // Menu items and toolbar buttons show their hints at the left (their status
    // tips); the caret's key and chord stay at the right.
    lblCaretChord = new QLabel(statusBar());
    lblCaretChord->setObjectName(QStringLiteral("lblCaretChord"));
    statusBar()->setObjectName(QStringLiteral("sbrMain"));
    statusBar()->addPermanentWidget(lblCaretChord);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        if (frmSong* w = activeSongWindow()) {
            const chorddisplay::CaretChord at = w->caretChord();
            showCaretChord(&at);
        } else {
            showCaretChord(nullptr);
        }
    });
}

void mdiMain::caretChordChanged(frmSong* window, const chorddisplay::CaretChord& at)
{
    if (window == activeSongWindow())
        showCaretChord(&at);
}

void mdiMain::showCaretChord(const chorddisplay::CaretChord* at)
{
    if (!at) {
        lblCaretChord->clear();
        return;
    }
    const QString key = keys::displayNames().value(at->key);
    lblCaretChord->setText(
        at->chord.isEmpty()
            ? tr("In the key of %1.").arg(key)
            : tr("%1 is %2 (%3) in the key of %4.").arg(at->chord, at->number, at->numeral, key));
}

void mdiMain::restoreFrameGeometry()
{
    windowgeometry::restore(this, kFrameGeometry);
}

void mdiMain::saveFrameGeometry() const
{
    windowgeometry::save(this, kFrameGeometry);
}

void mdiMain::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void mdiMain::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedfiles::bookToOpen(droppedfiles::localFiles(event->mimeData())).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void mdiMain::dropEvent(QDropEvent* event)
{
    const QString book = droppedfiles::bookToOpen(droppedfiles::localFiles(event->mimeData()));
    if (book.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // As File > Open does: the save prompt first. The questions wait until the drag
    // is over, so the program the file came from is not kept waiting.
    QMetaObject::invokeMethod(
        this,
        [this, book] {
            activateWindow();
            runGuarded(tr("Open"), [this, book] { OpenProject(book); });
        },
        Qt::QueuedConnection);
}

void mdiMain::importSongFiles(const QStringList& files)
{
    runGuarded(tr("Import"), [this, files] {
        SbProject* project = openProject();
        if (!project)
            return;
        // ChordPro files go in as Songs > Import ChordPro takes them; a text file of
        // chord lines over lyric lines opens in the import window, as Tools > Import
        // song does with pasted text.
        QStringList chordPro;
        QList<std::pair<QString, QString>> sheets;
        for (const QString& file : files) {
            if (droppedfiles::kindOf(file) != droppedfiles::Kind::Text) {
                chordPro << file;
                continue;
            }
            const Result<QByteArray> in =
                inputfile::read(file, inputfile::kTextLimit, QStringLiteral("a chord sheet"));
            if (!in) {
                m_ui.message(tr("Cantorelle could not import the dropped files; no song was "
                                "added.\n\n%1")
                                 .arg(in.error()),
                             UserInteraction::Icon::Warning);
                return;
            }
            QString text = importtext::decodeSource(*in);
            if (droppedfiles::looksLikeChordPro(text))
                chordPro << file;
            else
                sheets.append({file, std::move(text)});
        }
        if (!chordPro.isEmpty()) {
            for (const SongPtr& song : chordpro::importAndReport(*project, chordPro, m_ui))
                m_pane->addSongNode(song->Title(), false);
            UpdateCommands();
        }
        for (const auto& [file, text] : sheets) {
            frmImportSong dialog(*project, m_ui, this);
            dialog.setSource(QFileInfo(file).completeBaseName(), text);
            runDialog(dialog);
            const SongPtr song = dialog.importedSong();
            if (!song)
                break;
            m_pane->addSongNode(song->Title());
            OpenSongWindow(song->Title());
            UpdateCommands();
        }
    });
}
