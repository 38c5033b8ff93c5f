/*
 * Turns a pasted chord sheet into a new song of the project. The source text on the first tab is
 * the only input: convert() reads it and rebuilds the second tab, both when that tab is opened and
 * again on Ok. The song is then made from the converted document, once its title has passed the
 * check. m_song stays null until that has happened, which is how reject() knows whether there is
 * still work to lose. Two flags keep conversion and colouring from being entered again while they
 * run.
 */
#include "frmImportSong.h"

#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/Named.h"
#include "base/ui/WheelLines.h"
#include "base/ui/frmHelp.h"
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "model/SongTitles.h"
#include "tools/ImportSource.h"
#include "tools/ImportText.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Auto-default is off so that a focused button does not take over Enter from Ok, the dialog's
// default button.
QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The project and the UserInteraction are held by reference and must outlive the dialog.
frmImportSong::frmImportSong(SbProject& project, UserInteraction& ui, QWidget* parent)
    : QDialog(parent), m_project(project), m_ui(ui)
{
    setObjectName(QStringLiteral("frmImportSong"));
    setWindowTitle(tr("Import song"));
    // Maximised; the screen's size is set first for desktops whose window manager
    // does not act on the maximised state.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);

    tabMain = named(new QTabWidget(this), "tabMain");
    auto* imported = new QWidget;
    txtTitle = named(new QLineEdit(defaultSongTitle(project), imported), "txtTitle");
    txtTitle->installEventFilter(this);
    cmdPastePlain = button(tr("Paste plain text"), "cmdPastePlain", imported);
    cmdPasteRich = button(tr("Paste rich text"), "cmdPasteRich", imported);
    rtfSource = named(new QTextEdit(imported), "rtfSource");
    // Applies to what the user pastes or drops into the box directly. pasteRichText() gets round
    // it by filling the document itself.
    rtfSource->setAcceptRichText(false);
    rtfSource->setAccessibleName(tr("Imported text"));
    // A wrapped chord line would no longer stand over its lyric line. The fixed-width font below
    // serves the same end: equal columns stand above each other.
    rtfSource->setLineWrapMode(QTextEdit::NoWrap);
    rtfSource->document()->setDefaultFont(QFont(QStringLiteral("Courier New"), 10));
    auto* titleRow = new QHBoxLayout;
    auto* lblTitle = new QLabel(tr("Song title"), imported);
    lblTitle->setBuddy(txtTitle);
    titleRow->addWidget(lblTitle);
    titleRow->addWidget(txtTitle, 1);
    titleRow->addWidget(cmdPastePlain);
    titleRow->addWidget(cmdPasteRich);
    auto* importedLayout = new QVBoxLayout(imported);
    importedLayout->addLayout(titleRow);
    importedLayout->addWidget(rtfSource, 1);
    tabMain->addTab(imported, tr("Imported text"));

    // Created without a parent; addTab hands it to the tab widget, which then owns it.
    rtfConverted = named(new QTextEdit, "rtfConverted");
    // Every conversion rebuilds this text, so edits here would be lost at Ok.
    rtfConverted->setReadOnly(true);
    rtfConverted->setAccessibleName(tr("Converted text"));
    scrollWheelByLines(rtfSource);
    scrollWheelByLines(rtfConverted);
    rtfConverted->setLineWrapMode(QTextEdit::NoWrap);
    tabMain->addTab(rtfConverted, tr("Converted text"));

    cmdHelp = button(tr("Help"), "cmdHelp", this);
    cmdUpdateColors = button(tr("Update colors"), "cmdUpdateColors", this);
    cmdOk = button(tr("Ok"), "cmdOk", this);
    cmdOk->setDefault(true);
    cmdCancel = button(tr("Cancel"), "cmdCancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    for (QPushButton* b : {cmdUpdateColors, cmdOk, cmdCancel})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(tabMain, 1);
    top->addLayout(buttons);

    connect(cmdPastePlain, &QPushButton::clicked, this, &frmImportSong::pastePlainText);
    connect(cmdPasteRich, &QPushButton::clicked, this, &frmImportSong::pasteRichText);
    connect(cmdUpdateColors, &QPushButton::clicked, this, &frmImportSong::updateColors);
    connect(cmdOk, &QPushButton::clicked, this, &frmImportSong::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImportSong::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, HelpContext::ImportSong, m_ui); });
    // Index 1 is the converted text, so opening that tab always shows the current source. The
    // order of the two addTab calls fixes this number.
    connect(tabMain, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            convert();
    });
    tabMain->setCurrentIndex(0);
}

// An empty source is replaced without a question; otherwise only Yes allows it.
bool frmImportSong::mayReplaceSource()
{
    if (rtfSource->document()->isEmpty())
        return true;
    return m_ui.message(tr("Are you sure you want to replace the text with the contents of the "
                           "clipboard?"),
                        UserInteraction::Icon::Warning,
                        UserInteraction::Buttons::YesNo) == UserInteraction::Answer::Yes;
}

// Replaces title and text without asking, unlike the two paste methods, and colours the new text
// right away.
void frmImportSong::setSource(const QString& title, const QString& text)
{
    txtTitle->setText(title);
    rtfSource->setPlainText(text);
    updateColors();
}

void frmImportSong::pastePlainText()
{
    if (!mayReplaceSource())
        return;
    // A clipboard without text gives an empty string, which empties the box. The new text is not
    // coloured until updateColors() runs.
    rtfSource->setPlainText(QApplication::clipboard()->text());
}

void frmImportSong::pasteRichText()
{
    if (!mayReplaceSource())
        return;
    // Works on the document, not through the editor's own paste. The font is then made uniform,
    // because the pasted one may be proportional and would shift chords against the words below.
    importsource::fillFromClipboard(rtfSource->document(), QApplication::clipboard()->mimeData());
    importsource::setWholeFont(rtfSource->document(), QStringLiteral("Courier New"));
    QTextCursor all(rtfSource->document());
    all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // The whole text stays selected with the caret at its start.
    all.setPosition(rtfSource->document()->characterCount() - 1);
    // The anchor is at the end of the text, so moving only the position to 0 selects backwards.
    // The end is characterCount() - 1, as the count includes the final paragraph mark: "abc"
    // counts 4 and ends at 3.
    all.setPosition(0, QTextCursor::KeepAnchor);
    // The cursor worked on so far is separate from the editor's; only this call makes the
    // selection visible.
    rtfSource->setTextCursor(all);
}

// Sets the font again before colouring, so text typed or pasted since the last call is covered
// too. The flag ignores a call that arrives while one is running.
void frmImportSong::updateColors()
{
    if (m_coloring)
        return;
    m_coloring = true;
    // Put back after the formatting, so the user's caret and selection survive.
    const QTextCursor caret = rtfSource->textCursor();
    importsource::setWholeFont(rtfSource->document(), QStringLiteral("Courier New"));
    importsource::colorLinePairs(rtfSource->document());
    rtfSource->setTextCursor(caret);
    m_coloring = false;
}

// Rebuilds the converted tab from the plain text of the source, discarding what was there.
void frmImportSong::convert()
{
    if (m_converting)
        return;
    // Stays set while the warning below is open, so a second conversion asked for in the meantime
    // is ignored.
    m_converting = true;
    const importtext::Conversion result =
        importtext::convert(markup::plainText(rtfSource->document()));
    importtext::fillDocument(rtfConverted->document(), result.text,
                             importsource::convertedFont(m_project), result.labelLines);
    // The tab has already been filled at this point, so the result can be seen behind the message.
    if (!result.ok)
        m_ui.message(result.error, UserInteraction::Icon::Warning);
    m_converting = false;
}

void frmImportSong::showTitleProblem(const QString& message)
{
    m_ui.message(message, UserInteraction::Icon::Warning);
    // The title box is on the first tab, which must be in front before the box can take the focus.
    // Getting the focus also selects the whole title through eventFilter(), ready to be typed
    // over.
    tabMain->setCurrentIndex(0);
    txtTitle->setFocus();
}

void frmImportSong::ok()
{
    // Needed even if the second tab was never opened or the source was edited since; the song text
    // is taken from the converted document.
    convert();
    const QString title = txtTitle->text();
    // Checked before the song is created, so a refused title leaves the project untouched and the
    // dialog open.
    if (const Result<void> check = checkNewSongTitle(m_project, title); !check) {
        showTitleProblem(check.error());
        return;
    }
    auto song = std::make_shared<SbSong>();
    song->setTitle(title);
    song->setText(rtf::songTextFromDocument(rtfConverted->document()));
    m_project.AddNewSong(song);
    m_project.Changed = true;
    // Set before accept(), so that importedSong() and fImported() already answer for the new song
    // when the dialog closes.
    m_song = song;
    accept();
}

// Cancel, Escape and the close box all end up here. The question appears only when there is source
// text and no song was added; any answer but Yes returns without the base call, which keeps the
// dialog open.
void frmImportSong::reject()
{
    if (!fImported() && !rtfSource->document()->isEmpty() &&
        m_ui.message(tr("Are you sure you want to cancel the import?"),
                     UserInteraction::Icon::Warning,
                     UserInteraction::Buttons::YesNo) != UserInteraction::Answer::Yes)
        return;
    QDialog::reject();
}

// Only watches the focus event and passes it on, so the title box still handles it as usual.
bool frmImportSong::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the title box selects its whole text, after the click that placed the
    // caret has been handled.
    if (watched == txtTitle && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtTitle, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}
