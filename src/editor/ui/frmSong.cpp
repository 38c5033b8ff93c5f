#include "frmSong.h"

#include "MarkerEditing.h"
#include "SongTextEdit.h"
#include "SongWindowHost.h"
#include "base/UserInteraction.h"
#include "base/ui/WheelLines.h"
#include "chords/ChordDisplay.h"
#include "editor/EditorLimits.h"
#include "editor/Rtf.h"
#include "editor/SelectionFont.h"
#include "model/BgrColor.h"
#include "model/SbProject.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <QWindowStateChangeEvent>
#include <algorithm>

frmSong::frmSong(SongWindowHost& host, SongPtr song, int32_t childId, QWidget* parent)
    : QMdiSubWindow(parent), Song(std::move(song)), ChildID(childId), m_host(host)
{
    setObjectName(QStringLiteral("frmSong"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    load();
    attachSource(true);
}

// The song outlives the window; it must never call into a window that has gone.
frmSong::~frmSong()
{
    detachSource();
    // The rules watch the editor's events and signals; they go before the editor,
    // which the base class destroys with the other children.
    delete m_rules;
    m_rules = nullptr;
}

void frmSong::attachSource(bool justShown)
{
    detachSource();
    m_sourceSong = Song;
    if (!m_sourceSong)
        return;
    // The editor shows the committed text; when the working copy holds the same,
    // a save need not convert the editor until it changes. A working copy with
    // edits of an earlier window is not what the editor shows.
    const bool showsText = justShown && Song->EditTextStore() == Song->TextStore();
    m_sourceSong->setEditSource(
        this, [this] { return editorRtf(); }, showsText);
}

void frmSong::detachSource()
{
    if (m_sourceSong)
        m_sourceSong->clearEditSource(this);
    m_sourceSong.reset();
}

void frmSong::buildControls()
{
    m_content = new QWidget(this);
    lblCopyright = new QLabel(tr("Copyright:"), m_content);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    txtCopyright = new QLineEdit(m_content);
    txtCopyright->setObjectName(QStringLiteral("txtCopyright"));
    lblCopyright->setBuddy(txtCopyright);
    rtfSong = new SongTextEdit(m_content);
    scrollWheelByLines(rtfSong);
    rtfSong->setAccessibleName(tr("Song text"));
    rtfSong->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rtfSong, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Q_EMIT contextMenuRequested(rtfSong->mapToGlobal(p)); });
    m_rules = new MarkerEditing(rtfSong, m_host.ui(), this);
    connect(m_rules, &MarkerEditing::layoutInForce, this,
            [this](const QString& title, const QString& key) {
                m_host.layoutInForce(this, title, key);
            });
    connect(m_rules, &MarkerEditing::selectionFormatChanged, this,
            [this](const SelectionFormat& f) { m_host.selectionFormatChanged(this, f); });
    connect(m_rules, &MarkerEditing::undoButtonsChanged, this,
            [this] { m_host.undoStateChanged(this); });
    // The chord under the caret is told as its degree in the key in force, as a tip.
    connect(rtfSong, &QTextEdit::cursorPositionChanged, this, &frmSong::showChordDegree);

    auto* grid = new QGridLayout(m_content);
    grid->setContentsMargins(1, 2, 1, 1);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(lblCopyright, 0, 0);
    grid->addWidget(txtCopyright, 0, 1);
    grid->addWidget(rtfSong, 1, 0, 1, 2);
    setWidget(m_content);

    // The cover lies over the editor only while ShowCover is in force.
    fraCover = new QFrame(m_content);
    fraCover->setObjectName(QStringLiteral("fraCover"));
    fraCover->setFrameShape(QFrame::NoFrame);
    fraCover->setAutoFillBackground(true);
    fraCover->hide();

    connect(rtfSong->document(), &QTextDocument::contentsChanged, this, &frmSong::editorChanged);
    connect(txtCopyright, &QLineEdit::textChanged, this, &frmSong::copyrightChanged);
}

void frmSong::load()
{
    m_loading = true;
    if (m_host.songWindowsMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
    refreshCaption();
    applyBaseFont();
    showSong();
    QTextCursor end(rtfSong->document());
    end.movePosition(QTextCursor::End);
    rtfSong->setTextCursor(end);
    m_loading = false;
    fChanged = false;
    fLoaded = false;
}

// Fills the editor and the copyright box from the song.
void frmSong::showSong()
{
    // A song with an overlong run of characters is laid out breaking lines anywhere;
    // word wrapping would take time growing with the square of the run.
    rtfSong->setWordWrapMode(QTextOption::NoWrap);
    // A text that is not RTF shows as the plain text it is.
    (void)rtf::readSongText(Song->Text(), rtfSong->document());
    rtfSong->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    rtfSong->prepareLayoutFor(rtfSong->document()->toRawText());
    // A paragraph longer than the editor takes would cost seconds a key: the song
    // is shown without typing, and says so.
    qsizetype longest = 0;
    for (QTextBlock b = rtfSong->document()->begin(); b.isValid(); b = b.next())
        longest = std::max<qsizetype>(longest, b.length() - 1);
    const bool tooLong = longest > editorlimits::kLongestParagraph;
    m_rules->setHeldLocked(tooLong);
    if (tooLong)
        m_host.ui().message(editorlimits::readOnlyNotice(Song->Title(), longest));
    txtCopyright->setText(Song->Copyright());
    // A long line shows from its start, not scrolled to its end.
    txtCopyright->setCursorPosition(0);
}

void frmSong::applyBaseFont()
{
    const SbProject* project = m_host.project();
    if (!project)
        return;
    const SbFont& f = project->DefaultSongFont;
    rtfSong->document()->setDefaultFont(docformat::qfontFromSbFont(f));
    QPalette pal = rtfSong->palette();
    pal.setColor(QPalette::Text, colorFromBgr(f.Color));
    rtfSong->setPalette(pal);
    m_rules->setDefaultColor(f.Color);
}

QTextEdit* frmSong::rtfText() const
{
    return rtfSong;
}

QString frmSong::editorRtf() const
{
    return rtf::songTextFromDocument(rtfSong->document());
}

void frmSong::refreshCaption()
{
    setWindowTitle(Song->Title());
}

void frmSong::editorChanged()
{
    if (m_loading)
        return;
    markChanged();
    if (m_sourceSong != Song)
        attachSource();
    Song->editSourceChanged();
}

void frmSong::markChanged()
{
    if (fChanged)
        return;
    fChanged = true;
    m_host.songEdited(this);
}

void frmSong::copyrightChanged()
{
    if (m_loading)
        return;
    markChanged();
    Song->setEditCopyright(txtCopyright->text());
}

void frmSong::Reset()
{
    // The working copy keeps the edits made so far (as when the window closes);
    // the text loaded now is no edit. Song may be a new object by now.
    detachSource();
    m_loading = true;
    showSong();
    m_loading = false;
    attachSource(true);
    fChanged = false;
    // The snapshots belong to the text that was replaced.
    m_rules->history().clear();
}

void frmSong::Commit()
{
    // The working copy converts the editor's text only when it no longer holds it:
    // an unchanged window costs a save nothing, however long its song.
    if (m_sourceSong != Song)
        attachSource();
    if (!Song->editTextFollows(this))
        Song->editSourceChanged();
    Song->setEditCopyright(txtCopyright->text());
    Song->Update();
    fChanged = false;
}

void frmSong::closeWithoutQuestion()
{
    fChanged = false;
    close();
}

void frmSong::ShowCover()
{
    setCursor(Qt::WaitCursor);
    fraCover->setGeometry(rtfSong->geometry());
    fraCover->raise();
    fraCover->show();
}

void frmSong::HideCover()
{
    fraCover->hide();
    unsetCursor();
}

void frmSong::Cut()
{
    m_rules->cut();
}
void frmSong::Copy()
{
    rtfSong->copy();
}
void frmSong::Paste()
{
    m_rules->paste();
}

void frmSong::SelectAll()
{
    // Caret at 0, the selection over the whole text, as typing then replaces it all.
    QTextCursor c(rtfSong->document());
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    rtfSong->setTextCursor(c);
}

void frmSong::Activate()
{
    // The toolbar, the font boxes and the grid come in line with this window's
    // caret; that is no change of the song.
    const bool changed = fChanged;
    m_rules->runSelectionRules();
    fChanged = changed;
    m_rules->setSelectedChord(m_host.selectedChord());
    if (!fLoaded) {
        fChanged = false;
        fLoaded = true;
    }
    m_host.songWindowActivated(this);
}

void frmSong::closeEvent(QCloseEvent* event)
{
    if (fChanged) {
        const auto answer = m_host.ui().message(
            tr("'%1' has changed.  Do you want to update these changes in your project?")
                .arg(Song->Title()),
            UserInteraction::Icon::Information, UserInteraction::Buttons::YesNoCancel);
        if (answer == UserInteraction::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == UserInteraction::Answer::Yes) {
            Commit();
            if (SbProject* project = m_host.project())
                project->Changed = true;
        }
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) {
        // The working copy keeps the last text (No leaves it there on purpose).
        detachSource();
        m_host.songWindowClosed(this);
    }
}

void frmSong::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !m_loading &&
        !(windowState() & Qt::WindowMinimized))
        m_host.setSongWindowsMaximized(windowState() & Qt::WindowMaximized);
}

void frmSong::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    if (fraCover->isVisible())
        fraCover->setGeometry(rtfSong->geometry());
}

chorddisplay::CaretChord frmSong::caretChord() const
{
    return chorddisplay::chordAtCaret(m_rules->plainText(), rtfSong->textCursor().position());
}

void frmSong::showChordDegree()
{
    m_host.caretChordChanged(this, caretChord());
    if (!rtfSong->hasFocus() || rtfSong->textCursor().hasSelection())
        return;
    const QString text =
        chorddisplay::describeChordAt(m_rules->plainText(), rtfSong->textCursor().position());
    if (text == m_chordDegree)
        return;
    m_chordDegree = text;
    rtfSong->setToolTip(text);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(rtfSong->viewport()->mapToGlobal(rtfSong->cursorRect().bottomLeft()),
                           text, rtfSong);
}
