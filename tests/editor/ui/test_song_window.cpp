// The song window on its own: clipboard formats, pasting RTF from elsewhere,
// select all, the cover, Reset and the maximized setting.
#include "shell/ui/MainWindowFixture.h"

#include "editor/EditorLimits.h"
#include "editor/Rtf.h"
#include "editor/ui/SongTextEdit.h"
#include "model/InputFile.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>

namespace {

class SongWindow : public MainWindowFixture
{
protected:
    frmSong* openSong(const QString& rtfText)
    {
        showWithNewProject();
        auto song = std::make_shared<SbSong>();
        song->setTitle(QStringLiteral("Test"));
        song->setText(rtfText);
        song->setCopyright(QStringLiteral("(c) Someone"));
        main.CurrentProject->AddNewSong(song);
        return main.OpenSongWindow(QStringLiteral("Test"));
    }
    void select(frmSong* w, int from, int to)
    {
        QTextCursor c(w->rtfText()->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        w->rtfText()->setTextCursor(c);
    }
};

const QString kSong = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
    "\\f0\\fs20 Sing \\cf1\\'8bG\\'9b\\cf0  out\\par}");

TEST_F(SongWindow, LoadsTheCommittedTextWithTheCaretAtTheEnd)
{
    frmSong* w = openSong(kSong);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->rtfText()->toPlainText(), QStringLiteral("Sing \u2039G\u203A out"));
    EXPECT_EQ(w->copyrightBox()->text(), QStringLiteral("(c) Someone"));
    EXPECT_EQ(w->rtfText()->textCursor().position(), 12);
    EXPECT_FALSE(w->fChanged);
    EXPECT_TRUE(w->fLoaded);
    EXPECT_EQ(w->rtfText()->document()->defaultFont().family(),
              main.CurrentProject->DefaultSongFont.FontName);
}

TEST_F(SongWindow, CopyOffersRtfHtmlAndPlainText)
{
    frmSong* w = openSong(kSong);
    select(w, 5, 8);
    trigger("mnuEditCopy");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("text/rtf")));
    EXPECT_TRUE(data->hasHtml());
    EXPECT_EQ(data->text(), QStringLiteral("\u2039G\u203A"));
    QTextDocument back;
    ASSERT_TRUE(rtf::read(data->data(QStringLiteral("text/rtf")), &back));
    EXPECT_EQ(back.toPlainText(), QStringLiteral("\u2039G\u203A"));
    EXPECT_FALSE(w->fChanged);

    trigger("mnuEditCut");
    EXPECT_EQ(w->rtfText()->toPlainText(), QStringLiteral("Sing  out"));
    EXPECT_TRUE(w->fChanged);
}

TEST_F(SongWindow, PastedRtfIsReadByOurReaderAndItsMarkersColoured)
{
    frmSong* w = openSong(kSong);
    // As another program would offer it: RTF with a chord marker left black.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"),
                  "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 new \\'8bAm\\'9b line}");
    data->setText(QStringLiteral("not this"));
    QApplication::clipboard()->setMimeData(data);
    select(w, 0, 0);
    trigger("mnuEditPaste");
    const QString text = w->rtfText()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("new \u2039Am\u203A line"))) << text.toStdString();
    QTextCursor c(w->rtfText()->document());
    c.setPosition(6);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(w->Song->EditText().contains(QStringLiteral("Am")));

    // Plain text alone is pasted as it is.
    QApplication::clipboard()->setText(QStringLiteral("plain"));
    select(w, 0, 0);
    trigger("mnuEditPaste");
    EXPECT_TRUE(w->rtfText()->toPlainText().startsWith(QStringLiteral("plainnew")));
}

// A lone chord bracket in pasted text, plain or RTF, is made plain and reds nothing:
// neither the rest of the paste nor the song after it, and the song's RTF names no
// red for them.
TEST_F(SongWindow, PastedLoneChordBracketRedsNothing)
{
    for (const bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "RTF" : "plain text");
        frmSong* w = rich ? main.activeSongWindow()
                          : openSong(QStringLiteral(
                                "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Sing out\\par}"));
        ASSERT_NE(w, nullptr);
        auto* data = new QMimeData;
        if (rich)
            data->setData(QStringLiteral("text/rtf"),
                          "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 new \\'8bAm line }");
        else
            data->setText(QStringLiteral("new \u2039Am line "));
        QApplication::clipboard()->setMimeData(data);
        select(w, 0, 0);
        trigger("mnuEditPaste");
        const QString text = w->rtfText()->toPlainText();
        ASSERT_TRUE(text.startsWith(QStringLiteral("new <Am line "))) << text.toStdString();
        ASSERT_TRUE(text.endsWith(QStringLiteral("Sing out"))) << text.toStdString();
        for (int i = 0; i < text.size(); ++i) {
            QTextCursor c(w->rtfText()->document());
            c.setPosition(i + 1);
            EXPECT_NE(c.charFormat().foreground().color(), QColor(Qt::red)) << i;
        }
        EXPECT_FALSE(w->Song->EditText().contains(QStringLiteral("\\red255\\green0\\blue0")))
            << w->Song->EditText().toStdString();
    }
}

// A paste larger than a song can be is refused with a word, before anything is read
// or laid out; the song is as it was.
TEST_F(SongWindow, PasteLargerThanASongIsRefused)
{
    frmSong* w = openSong(kSong);
    const QString before = w->rtfText()->toPlainText();
    for (const bool rich : {false, true}) {
        auto* data = new QMimeData;
        const qsizetype size = inputfile::kTextLimit + 1;
        if (rich)
            data->setData(QStringLiteral("text/rtf"), QByteArray(size, 'a'));
        else
            data->setText(QString(size, QLatin1Char('a')));
        QApplication::clipboard()->setMimeData(data);
        ui.messages.clear();
        trigger("mnuEditPaste");
        EXPECT_EQ(w->rtfText()->toPlainText(), before);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text,
                  QStringLiteral("The text to paste is 8.0 MB, more than a song can hold (8 MB). "
                                 "Nothing was pasted."));
        EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    }
}

// A run of hundreds of thousands of characters without a space (a song of nothing
// but chord markers, a pasted dump) is laid out breaking lines anywhere, in time in
// proportion to it; wrapping at word boundaries took minutes. Opening such a song
// and pasting such text both switch.
TEST_F(SongWindow, OverlongRunsAreLaidOutBreakingLinesAnywhere)
{
    const QString run(600000, QLatin1Char('a'));
    frmSong* w = openSong(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ") + run +
                          QStringLiteral("\\par}"));
    QApplication::processEvents();
    EXPECT_EQ(w->rtfText()->wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(w->rtfText()->document()->characterCount(), run.size() + 1);
    w->closeWithoutQuestion();

    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Short"));
    song->setText(kSong);
    main.CurrentProject->AddNewSong(song);
    frmSong* shortSong = main.OpenSongWindow(QStringLiteral("Short"));
    ASSERT_NE(shortSong, nullptr);
    EXPECT_EQ(shortSong->rtfText()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString pasted(20000, QLatin1Char('a'));
    QApplication::clipboard()->setText(pasted);
    trigger("mnuEditPaste");
    QApplication::processEvents();
    EXPECT_EQ(shortSong->rtfText()->wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_TRUE(shortSong->rtfText()->toPlainText().contains(pasted));
}

// The editor lays a paragraph out again after every key, in time growing with its
// length: a song with a paragraph longer than it takes opens without typing and
// says so; moving and copying still work, and nothing is lost.
TEST_F(SongWindow, AParagraphLongerThanTheEditorTakesOpensWithoutTyping)
{
    QString paragraph;
    while (paragraph.size() <= editorlimits::kLongestParagraph)
        paragraph += QStringLiteral("sing along ");
    frmSong* w = openSong(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ") + paragraph +
                          QStringLiteral("\\par}"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              editorlimits::readOnlyNotice(QStringLiteral("Test"), paragraph.size()));
    QTextEdit* edit = w->rtfText();
    edit->setFocus();
    const QString before = edit->toPlainText();
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier); // an empty chord
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(edit->toPlainText(), before);
    EXPECT_FALSE(w->fChanged);
    EXPECT_EQ(edit->textCursor().position(), 0);
    QApplication::clipboard()->setText(QStringLiteral("more"));
    trigger("mnuEditPaste");
    EXPECT_EQ(edit->toPlainText(), before);
}

// A paste that would join into a paragraph longer than the editor takes is
// refused; one that stays within, even when large, goes in.
TEST_F(SongWindow, PasteMakingAParagraphLongerThanTheEditorTakesIsRefused)
{
    frmSong* w = openSong(kSong);
    select(w, 5, 5); // inside "Sing |<G> out"
    const QString before = w->rtfText()->toPlainText();
    const QString line(editorlimits::kLongestParagraph - 5, QLatin1Char('a'));
    QApplication::clipboard()->setText(line);
    ui.messages.clear();
    trigger("mnuEditPaste");
    EXPECT_EQ(w->rtfText()->toPlainText(), before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              editorlimits::paragraphRefusal(qsizetype(before.size()) + line.size()));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);

    // Broken into lines, the same text makes no paragraph that long.
    QString lines = line;
    lines[lines.size() / 2] = QLatin1Char('\n');
    QApplication::clipboard()->setText(lines);
    ui.messages.clear();
    trigger("mnuEditPaste");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(w->rtfText()->toPlainText().size(), before.size() + lines.size());
}

TEST_F(SongWindow, SelectAllCoverAndReset)
{
    frmSong* w = openSong(kSong);
    trigger("mnuEditSelectAll");
    EXPECT_EQ(w->rtfText()->textCursor().selectionStart(), 0);
    EXPECT_EQ(w->rtfText()->textCursor().selectedText().size(), 12);

    w->ShowCover();
    auto* cover = w->findChild<QWidget*>(QStringLiteral("fraCover"));
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->geometry(), w->rtfText()->geometry());
    w->HideCover();
    EXPECT_FALSE(cover->isVisible());

    QTest::keyClicks(w->rtfText(), QStringLiteral("xyz"));
    w->copyrightBox()->setText(QStringLiteral("changed"));
    ASSERT_TRUE(w->fChanged);
    w->Reset();
    EXPECT_FALSE(w->fChanged);
    EXPECT_EQ(w->copyrightBox()->text(), QStringLiteral("(c) Someone"));
    EXPECT_EQ(w->rtfText()->toPlainText(), QStringLiteral("Sing \u2039G\u203A out"));
}

TEST_F(SongWindow, TheMaximizedStateCarriesToTheNextWindow)
{
    frmSong* w = openSong(kSong);
    EXPECT_FALSE(w->isMaximized());
    w->showMaximized();
    EXPECT_TRUE(main.AppSettings.Maximized);
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Second"));
    main.CurrentProject->AddNewSong(song);
    frmSong* second = main.OpenSongWindow(QStringLiteral("Second"));
    EXPECT_TRUE(second->isMaximized());
    second->showNormal();
    EXPECT_FALSE(main.AppSettings.Maximized);
}

TEST_F(SongWindow, ContextMenuCommandsFollowTheEditMenu)
{
    frmSong* w = openSong(kSong);
    select(w, 0, 4);
    main.action(QStringLiteral("mnuPopupCopy"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Sing"));
    EXPECT_TRUE(main.action(QStringLiteral("mnuPopupCut"))->isEnabled());
    w->close();
    WAIT_TRUE(main.ChildWindows.isEmpty());
    EXPECT_FALSE(main.action(QStringLiteral("mnuPopupCut"))->isEnabled());
    EXPECT_FALSE(main.action(QStringLiteral("mnuPopupTranspose"))->isEnabled());
}

} // namespace
