// The main window as a desktop program: a caption that names the book and shows
// unsaved changes, the status bar, files dropped on the window and the tree,
// window geometry kept between runs, and the mouse wheel.
#include "MainWindowFixture.h"
#include "base/ui/WindowGeometry.h"
#include "chords/ui/ChordLayout.h"
#include "editor/ui/SongTextEdit.h"
#include "output/ui/PreviewCommand.h"
#include "output/ui/frmPreview.h"
#include "shell/ui/CommandTable.h"
#include "support/WaitFor.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolBar>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

namespace {

class Desktop : public MainWindowFixture
{
protected:
    // The caption as the window system shows it ("[*]" resolved).
    QString shownTitle() const { return main.windowHandle()->title(); }

    QString writeBook(const char* name, const QString& songTitle)
    {
        SbProject book;
        book.CreateEmpty();
        auto song = std::make_shared<SbSong>();
        song->setTitle(songTitle);
        book.AddNewSong(song);
        book.Path = path(name);
        EXPECT_TRUE(book.Save(false, false)) << book.FileError.toStdString();
        return book.Path;
    }
    QString writeFile(const char* name, const QByteArray& bytes)
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // Drags files over target and drops them there; whether the drop was taken.
    static bool drop(QWidget* target, const QStringList& files)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : files)
            urls << QUrl::fromLocalFile(f);
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }

    QWidget* treeViewport() const { return tree()->viewport(); }
};

} // namespace

TEST_F(Desktop, TheCaptionNamesTheBookAndMarksUnsavedChangesUntilSaved)
{
    showWithNewProject();
    EXPECT_EQ(shownTitle(), QStringLiteral("My Songbook - Cantorelle"));
    EXPECT_FALSE(main.isWindowModified());

    ui.fileNames.push_back(path("hymns [*].sgb"));
    trigger("mnuFileSaveAs");
    WAIT_EQ(shownTitle(), QStringLiteral("hymns [*].sgb - Cantorelle"));

    // Typing into a song window is a change of the book, before it is committed.
    frmSong* w = addSong(QStringLiteral("Amazing Grace"));
    ASSERT_NE(w, nullptr);
    trigger("mnuFileSave");
    WAIT_TRUE(!main.isWindowModified());
    QTest::keyClicks(w->songEditor(), QStringLiteral("la"));
    EXPECT_TRUE(main.isWindowModified());
    EXPECT_EQ(shownTitle(), QStringLiteral("hymns [*].sgb* - Cantorelle"));

    trigger("mnuFileSave");
    EXPECT_FALSE(main.isWindowModified());
    EXPECT_EQ(shownTitle(), QStringLiteral("hymns [*].sgb - Cantorelle"));

    // A chord typed into the grid changes a layout, and so the book.
    main.projectPane()->chordGrid()->Layout()->Changed = true;
    main.UpdateMenus();
    EXPECT_TRUE(main.isWindowModified());

    ui.answers.push_back(UserInteraction::Answer::No);
    dialogAnswer = [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdNo"))->click(); };
    trigger("mnuFileCloseProject");
    EXPECT_EQ(shownTitle(), QStringLiteral("Cantorelle"));
}

TEST_F(Desktop, CommandsHintInTheStatusBarAndTheCaretsChordIsTold)
{
    showWithNewProject();
    // Every command of the tables has a sentence of its own for the status bar (a
    // row without one would fall back on its caption, which ends in no full stop).
    std::vector<const CommandRow*> rows;
    for (const CommandMenu& m : commandtable::menus())
        for (const CommandRow& row : m.rows)
            rows.push_back(&row);
    for (const auto* table :
         {&commandtable::popup(), &commandtable::startToolbar(), &commandtable::editingToolbar()})
        for (const CommandRow& row : *table)
            rows.push_back(&row);
    for (const CommandRow* row : rows) {
        if (!row->name || !row->caption)
            continue;
        const auto* a = main.findChild<QAction*>(QLatin1String(row->name));
        ASSERT_NE(a, nullptr) << row->name;
        EXPECT_TRUE(a->statusTip().endsWith(QLatin1Char('.'))) << row->name;
    }
    // A menu item tells the window it was opened from (the menu bar) as the pointer
    // rests on it; a toolbar button tells it itself.
    main.action(QStringLiteral("mnuFileSave"))->showStatusText(main.menuBar());
    EXPECT_EQ(main.statusBar()->currentMessage(), QStringLiteral("Save the songbook."));
    auto* toolbar = main.findChild<QToolBar*>(QStringLiteral("Toolbar2"));
    QAction* newSong = main.button(QStringLiteral("newsong"));
    newSong->showStatusText(toolbar->widgetForAction(newSong));
    EXPECT_EQ(main.statusBar()->currentMessage(),
              QStringLiteral("Add a new song to the songbook."));

    auto* caret = main.findChild<QLabel*>(QStringLiteral("lblCaretChord"));
    ASSERT_NE(caret, nullptr);
    frmSong* w = addSong(QStringLiteral("Amazing Grace"));
    ASSERT_NE(w, nullptr);
    w->songEditor()->setPlainText(QString::fromUtf8("«D  Main»la ‹A7›la"));
    QTextCursor c = w->songEditor()->textCursor();
    c.setPosition(2);
    w->songEditor()->setTextCursor(c);
    EXPECT_EQ(caret->text(), QStringLiteral("In the key of D."));
    c.setPosition(14);
    w->songEditor()->setTextCursor(c);
    EXPECT_EQ(caret->text(), QStringLiteral("A7 is 57 (V7) in the key of D."));
    // No song window, nothing to tell.
    w->closeWithoutQuestion();
    WAIT_TRUE(caret->text().isEmpty());
}

TEST_F(Desktop, ASongbookDroppedOnTheWindowOpensAfterTheSavePrompt)
{
    showWithNewProject();
    const QString dropped = writeBook("dropped.sgb", QStringLiteral("From the drop"));
    // Other files, several books and web addresses are refused.
    EXPECT_FALSE(drop(&main, {writeFile("notes.pdf", "%PDF")}));
    EXPECT_FALSE(drop(&main, {dropped, dropped}));
    EXPECT_FALSE(drop(main.mdiArea()->viewport(), {path("song.cho")}));

    main.CurrentProject->Changed = true;
    int prompts = 0;
    dialogAnswer = [&prompts](QDialog& d) {
        ++prompts;
        EXPECT_EQ(d.objectName(), QStringLiteral("frmSave"));
        d.findChild<QPushButton*>(QStringLiteral("cmdNo"))->click();
    };
    // Dropped on the client area, it reaches the frame, which opens it.
    ASSERT_TRUE(drop(main.mdiArea()->viewport(), {dropped}));
    WAIT_TRUE(main.CurrentProject && main.CurrentProject->Path == dropped);
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(main.CurrentProject->SongExists(QStringLiteral("From the drop")));
    EXPECT_EQ(shownTitle(), QStringLiteral("dropped.sgb - Cantorelle"));

    // A book dropped on the tree is not a song to import: the window opens it too.
    const QString other = writeBook("other.sgb", QStringLiteral("Other"));
    ASSERT_TRUE(drop(treeViewport(), {other}));
    WAIT_TRUE(main.CurrentProject && main.CurrentProject->Path == other);
}

TEST_F(Desktop, SongFilesDroppedOnTheTreeAreImported)
{
    showWithNewProject();
    const QString cho = writeFile("one.cho", "{title: Dropped Hymn}\n[G]Praise him\n");
    // A .txt in ChordPro goes the same way; one of chord lines over words opens the
    // import window with its text.
    const QString chordProText = writeFile("two.txt", "{title: Second Hymn}\n[C]Alle[G]luia\n");
    const QString sheet = writeFile("Morning Song.txt", "G       C\nMorning has broken\n");
    EXPECT_FALSE(drop(treeViewport(), {cho, path("x.pdf")}));

    QString importedTitle;
    dialogAnswer = [&importedTitle](QDialog& d) {
        ASSERT_EQ(d.objectName(), QStringLiteral("frmImportSong"));
        importedTitle = d.findChild<QLineEdit*>(QStringLiteral("txtTitle"))->text();
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    };
    ASSERT_TRUE(drop(treeViewport(), {cho, chordProText, sheet}));
    WAIT_TRUE(main.CurrentProject->SongExists(QStringLiteral("Morning Song")));
    EXPECT_EQ(importedTitle, QStringLiteral("Morning Song"));
    EXPECT_TRUE(main.CurrentProject->SongExists(QStringLiteral("Dropped Hymn")));
    EXPECT_TRUE(main.CurrentProject->SongExists(QStringLiteral("Second Hymn")));
    EXPECT_NE(node(0, QStringLiteral("Dropped Hymn")), nullptr);
    EXPECT_EQ(ui.messages.back().text, QStringLiteral("2 songs were imported."));
    EXPECT_TRUE(main.isWindowModified());

    // A file that cannot be read is reported, and nothing is added.
    const int songs = main.CurrentProject->SongCount();
    ASSERT_TRUE(drop(treeViewport(), {path("missing.txt")}));
    WAIT_TRUE(ui.messages.back().text.startsWith(
        QStringLiteral("Cantorelle could not import the dropped files")));
    EXPECT_EQ(main.CurrentProject->SongCount(), songs);
}

TEST_F(Desktop, SongWindowsThePreviewAndDialogsComeBackWhereTheyWereLeft)
{
    showWithNewProject();
    frmSong* w = addSong(QStringLiteral("Amazing Grace"));
    ASSERT_NE(w, nullptr);
    w->showNormal();
    w->setGeometry(30, 20, 410, 330);
    w->closeWithoutQuestion();
    WAIT_TRUE(main.ChildWindows.isEmpty());
    w = main.OpenSongWindow(QStringLiteral("Amazing Grace"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(30, 20, 410, 330));

    // The preview: maximised at first; left smaller, it comes back so.
    frmPreview* preview = showPreviewCommand(
        main.mdiArea(), [this] { return main.openProject(); }, w->Song, ui);
    ASSERT_NE(preview, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(preview->parentWidget());
    EXPECT_TRUE(frame->isMaximized());
    frame->showNormal();
    frame->setGeometry(40, 10, 500, 380);
    frame->close();
    WAIT_TRUE(findPreview(main.mdiArea()) == nullptr);
    preview = showPreviewCommand(
        main.mdiArea(), [this] { return main.openProject(); }, w->Song, ui);
    frame = qobject_cast<QMdiSubWindow*>(preview->parentWidget());
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->geometry(), QRect(40, 10, 500, 380));

    // A resizable dialog of the program keeps its size from one opening to the next.
    DialogGeometryKeeper keeper;
    qApp->installEventFilter(&keeper);
    {
        QDialog first;
        first.setObjectName(QStringLiteral("frmSomething"));
        first.show();
        first.resize(345, 234);
        first.hide();
    }
    QDialog second;
    second.setObjectName(QStringLiteral("frmSomething"));
    second.show();
    EXPECT_EQ(second.size(), QSize(345, 234));
    qApp->removeEventFilter(&keeper);
}

TEST_F(Desktop, CtrlWheelZoomsThePreviewAndANotchScrollsThreeLines)
{
    showWithNewProject();
    frmSong* w = addSong(QStringLiteral("Amazing Grace"));
    ASSERT_NE(w, nullptr);
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("Line %1\n").arg(i);
    SongTextEdit* editor = w->songEditor();
    // A large font, whose lines are far from the 20 pixels Qt scrolls by itself.
    editor->document()->setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 28));
    editor->setPlainText(lines);
    editor->verticalScrollBar()->setValue(0);
    const QPointF at = editor->viewport()->rect().center();
    QWheelEvent notch(at, editor->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor->viewport(), &notch);
    const int line = QFontMetrics(editor->document()->defaultFont()).lineSpacing();
    ASSERT_GT(line, 30);
    EXPECT_EQ(editor->verticalScrollBar()->value(), QApplication::wheelScrollLines() * line);

    frmPreview* preview = showPreviewCommand(
        main.mdiArea(), [this] { return main.openProject(); }, w->Song, ui);
    ASSERT_NE(preview, nullptr);
    auto* scale = preview->findChild<QComboBox*>(QStringLiteral("cmbScale"));
    const int before = scale->currentIndex();
    const QPointF p = preview->rect().center();
    QWheelEvent zoomIn(p, preview->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(preview, &zoomIn);
    EXPECT_EQ(scale->currentIndex(), before + 1);
    QWheelEvent zoomOut(p, preview->mapToGlobal(p), QPoint(), QPoint(0, -240), Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(preview, &zoomOut);
    EXPECT_EQ(scale->currentIndex(), before - 1);
}

TEST_F(Desktop, TheMainWindowOpensWhereItWasClosed)
{
    showWithNewProject();
    main.showNormal();
    main.setGeometry(50, 60, 900, 700);
    ASSERT_TRUE(main.close());
    mdiMain again(quietSettings(), ui);
    EXPECT_FALSE(again.isMaximized());
    EXPECT_EQ(again.geometry(), QRect(50, 60, 900, 700));
}
