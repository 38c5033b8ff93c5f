// frmImportSong driven through its controls, the clipboard and scripted answers.
#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "editor/DocumentFormat.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "support/TestSupport.h"
#include "support/WaitFor.h"
#include "support/Widgets.h"
#include "tools/ui/frmImportSong.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using testsupport::child;

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Red sits in the low byte here, unlike in a QRgb, where 0x0000FF would be blue. docformat::color
// results are compared in this order.
constexpr uint32_t kRed = 0x0000FF;

// Every test gets a fresh project holding one song, "song1", and a new dialog built on it. Counts
// therefore start at 1, and that title is already taken.
class ImportDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto song = std::make_shared<SbSong>();
        song->setTitle(q("song1"));
        project.AddNewSong(song);
        form = std::make_unique<frmImportSong>(project, ui);
    }
    QTextDocument* source() { return child<QTextEdit>(dialog(), "rtfSource")->document(); }
    QTextDocument* converted() { return child<QTextEdit>(dialog(), "rtfConverted")->document(); }
    void click(const char* name) { child<QPushButton>(dialog(), name)->click(); }

    SbProject project;
    ScriptedInteraction ui;
    // Declared after project and ui so that it is destroyed before them, since the dialog is
    // constructed from both.
    std::unique_ptr<frmImportSong> form;
    frmImportSong& dialog() { return *form; }
};

} // namespace

TEST_F(ImportDialog, OpensMaximisedOnTheFirstTabWithAFreeTitle)
{
    EXPECT_EQ(dialog().windowTitle(), q("Import song"));
    EXPECT_TRUE(dialog().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(child<QTabWidget>(dialog(), "tabMain")->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(dialog(), "txtTitle")->text(),
              q("Song2")); // "song1" is taken, any case
    EXPECT_TRUE(child<QPushButton>(dialog(), "cmdOk")->isDefault());
}

TEST_F(ImportDialog, PastePlainAsksOnlyOverText)
{
    QApplication::clipboard()->setText(q("C     G\nHello my friend"));
    click("cmdPastePlain");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(source()->toPlainText(), q("C     G\nHello my friend"));

    QApplication::clipboard()->setText(q("other"));
    // Only one answer is scripted. It is spent on the next click, and the click after that gets
    // Yes because the list has run out.
    ui.answers = {UserInteraction::Answer::No};
    click("cmdPastePlain");
    // An assertion that stops the test, because the lines below index the first message.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              q("Are you sure you want to replace the text with the contents of the clipboard?"));
    EXPECT_EQ(ui.messages[0].buttons, UserInteraction::Buttons::YesNo);
    EXPECT_EQ(source()->toPlainText(), q("C     G\nHello my friend"));
    click("cmdPastePlain"); // Yes
    EXPECT_EQ(source()->toPlainText(), q("other"));
}

TEST_F(ImportDialog, PasteRichSetsCourierAndUpdateColorsMarksChordLines)
{
    // The clipboard takes ownership of the mime data, so the test must not delete it.
    auto* data = new QMimeData;
    data->setData(q("text/rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b C   G\\b0\\par "
                                 "Hello world\\par Am\\par la}");
    QApplication::clipboard()->setMimeData(data);
    click("cmdPasteRich");
    QTextDocument* doc = source();
    EXPECT_EQ(doc->toPlainText(), q("C   G\nHello world\nAm\nla"));
    // characterCount includes the final paragraph separator, so subtracting 1 leaves the 23
    // characters of text.
    EXPECT_EQ(docformat::fontName(*doc, 0, doc->characterCount() - 1), q("Courier New"));

    click("cmdUpdateColors");
    // Ranges are start and end offsets with each line break counting as one: "C   G" is 0 to 5,
    // "Hello world" 6 to 17, "Am" 18 to 20 and "la" 21 to 23.
    EXPECT_EQ(docformat::color(*doc, 0, 5), kRed);
    EXPECT_EQ(docformat::color(*doc, 6, 17), 0u);
    EXPECT_EQ(docformat::color(*doc, 18, 20), kRed);
    EXPECT_EQ(docformat::color(*doc, 21, 23), 0u);
}

// Web pages and word processors keep chord columns with pre-formatted text and
// no-break spaces: a rich paste takes them as written, and the chords land where
// they stood.
TEST_F(ImportDialog, RichPasteOfHtmlKeepsTheChordColumns)
{
    // In the pages without a tab, C stands at column 6, whether the gap is five plain spaces or
    // four no-break spaces and one plain.
    const char* pages[] = {
        "<p>G&nbsp;&nbsp;&nbsp;&nbsp; C</p><p>Hello my friend</p>",
        "<pre>G     C\nHello my friend</pre>",
        "<p style=\"white-space: break-spaces\">G     C</p><p>Hello my friend</p>",
        "<div style=\"white-space-collapse: preserve\">G     C</div><div>Hello my friend</div>",
        "<pre>G\tC\nHello my friend</pre>",
    };
    for (const char* page : pages) {
        auto* data = new QMimeData;
        data->setHtml(q(page));
        QApplication::clipboard()->setMimeData(data);
        // Emptying the source keeps the paste from asking whether to replace the previous page's
        // text.
        source()->clear();
        click("cmdPasteRich");
        child<QTabWidget>(dialog(), "tabMain")->setCurrentIndex(1);
        // "Hello " is six characters long, so a C at column 6 lands before "my". The tab carries C
        // to column 8, just after "Hello my".
        const QString expected = QString::fromUtf8(page).contains(QLatin1Char('\t'))
                                     ? q("\u2039G\u203aHello my\u2039C\u203a friend\n")
                                     : q("\u2039G\u203aHello \u2039C\u203amy friend\n");
        EXPECT_EQ(markup::plainText(converted()), expected) << page;
        // Back to the first tab, because selecting a tab that is already current emits no change
        // signal, and the next page needs one to be converted.
        child<QTabWidget>(dialog(), "tabMain")->setCurrentIndex(0);
    }
}

TEST_F(ImportDialog, ConvertsOnTheSecondTabTheSameEachTime)
{
    source()->setPlainText(q("C     G\nHello my friend\n\nNo chords here"));
    child<QTabWidget>(dialog(), "tabMain")->setCurrentIndex(1);
    const QString first = markup::plainText(converted());
    // The blank line between the two verses does not appear in the result.
    EXPECT_EQ(first, q("\u2039C\u203aHello \u2039G\u203amy friend\nNo chords here\n"));
    // Offsets 0 to 3 cover the chord with its brackets, and 3 to 9 the lyric "Hello ".
    EXPECT_EQ(docformat::color(*converted(), 0, 3), kRed);
    EXPECT_EQ(docformat::color(*converted(), 3, 9), 0u);
    EXPECT_EQ(docformat::fontName(*converted(), 0, 9), q("Times New Roman"));
    // Leaving and returning must replace the earlier result, not add to it.
    child<QTabWidget>(dialog(), "tabMain")->setCurrentIndex(0);
    child<QTabWidget>(dialog(), "tabMain")->setCurrentIndex(1);
    EXPECT_EQ(markup::plainText(converted()), first);
}

TEST_F(ImportDialog, OkChecksTheTitleThenAddsTheSong)
{
    source()->setPlainText(q("Am\nla la"));
    auto* title = child<QLineEdit>(dialog(), "txtTitle");
    auto* tabs = child<QTabWidget>(dialog(), "tabMain");
    // The dialog has to be on screen for the focus and visibility checks below to mean anything.
    dialog().show();
    struct Row
    {
        const char* title;
        const char* message;
    };
    for (const Row row : {Row{"", "You must enter a song title"},
                          Row{"SONG1", "This project already contains a song titled 'song1'."}}) {
        // Starting from the second tab proves that a refused title brings the user back to the
        // first.
        tabs->setCurrentIndex(1);
        title->setText(q(row.title));
        click("cmdOk");
        EXPECT_EQ(ui.messages.back().text, q(row.message));
        EXPECT_EQ(tabs->currentIndex(), 0);
        // Focus may arrive only after the window is activated, so it is waited for.
        WAIT_TRUE(title->hasFocus());
        EXPECT_TRUE(dialog().isVisible());
    }
    EXPECT_EQ(project.SongCount(), 1);

    title->setText(q("Amazing"));
    click("cmdOk");
    EXPECT_FALSE(dialog().isVisible());
    ASSERT_TRUE(dialog().fImported());
    EXPECT_EQ(project.SongCount(), 2);
    EXPECT_EQ(project.Song(1), dialog().importedSong());
    EXPECT_EQ(dialog().importedSong()->Title(), q("Amazing"));
    // SongIndex counts from 1 while project.Song counts from 0, so the second song is Song(1) with
    // index 2.
    EXPECT_EQ(dialog().importedSong()->SongIndex(), 2);
    EXPECT_TRUE(project.Changed);
    QTextDocument stored;
    // The song stores RTF in its converted form, so it is read back into a document before
    // comparing.
    ASSERT_TRUE(rtf::readSongText(dialog().importedSong()->Text(), &stored));
    EXPECT_EQ(markup::plainText(&stored), q("\u2039Am\u203ala la\n"));
}

TEST_F(ImportDialog, CancelAsksOnlyWhenThereIsText)
{
    dialog().show();
    click("cmdCancel");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(dialog().isVisible());

    dialog().show();
    source()->setPlainText(q("C\nla"));
    ui.answers = {UserInteraction::Answer::No};
    // Escape goes through the same question as the button, and No keeps the dialog open.
    QTest::keyClick(&dialog(), Qt::Key_Escape);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, q("Are you sure you want to cancel the import?"));
    EXPECT_TRUE(dialog().isVisible());
    dialog().close(); // the frame asks as well; Yes
    // One question came from Escape and one from close; the first cancel, with no text, added
    // none.
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(project.SongCount(), 1);
}
