// The song's working copy follows its window without converting on every key:
// whoever reads it (saving, autosave, printing, export, closing) sees what was
// typed last, copies of the song stay as they were, and a closed window is no
// longer asked.
#include "shell/ui/MainWindowFixture.h"

#include "editor/Rtf.h"
#include "editor/ui/MarkerEditing.h"
#include "output/FixedMetricsSurface.h"
#include "output/SongLayout.h"
#include "shell/Autosave.h"

#include <QFile>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

using Answer = UserInteraction::Answer;

const QString kSong = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
    "\\f0\\fs20 \\'abC  Layout1\\'bb\\par Sing \\cf1\\'8bG\\'9b\\cf0  out\\par}");

QString plain(const QString& rtf)
{
    QTextDocument doc;
    (void)rtf::readSongText(rtf, &doc);
    return doc.toPlainText();
}

class WorkingCopy : public MainWindowFixture
{
protected:
    frmSong* openSong()
    {
        showWithNewProject();
        song = std::make_shared<SbSong>();
        song->setTitle(QStringLiteral("Test"));
        song->setText(kSong);
        main.CurrentProject->AddNewSong(song);
        return main.OpenSongWindow(QStringLiteral("Test"));
    }
    static void typeAtEnd(frmSong* w, const QString& text)
    {
        QTextCursor c(w->rtfText()->document());
        c.movePosition(QTextCursor::End);
        w->rtfText()->setTextCursor(c);
        QTest::keyClicks(w->rtfText(), text);
    }
    // The song's text as a project file holds it, read back from the file.
    static QString savedText(const QString& file, const QString& title = QStringLiteral("Test"))
    {
        SbProject saved;
        saved.Path = file;
        EXPECT_TRUE(saved.Load()) << saved.FileError.toStdString();
        const SongPtr s = saved.Song(title);
        return s ? plain(s->Text()) : QString();
    }

    SongPtr song;
};

TEST_F(WorkingCopy, EveryReaderSeesTheNewestTypedText)
{
    frmSong* w = openSong();
    ASSERT_NE(w, nullptr);

    typeAtEnd(w, QStringLiteral(" one"));
    ASSERT_TRUE(Autosave::writeCopy(*main.CurrentProject, path("copy.sgb")));
    EXPECT_TRUE(savedText(path("copy.sgb")).endsWith(QStringLiteral(" one")));

    // Printing and the preview lay the song out from its working copy.
    typeAtEnd(w, QStringLiteral(" two"));
    FixedMetricsSurface surface;
    const SongLayout layout = LayoutSong(*main.CurrentProject, *song, surface, false);
    QString laidOut;
    for (const LayoutLine& line : layout.lines)
        for (const LyricRun& run : line.runs)
            laidOut += run.text();
    EXPECT_TRUE(laidOut.contains(QStringLiteral("out one two"))) << laidOut.toStdString();

    typeAtEnd(w, QStringLiteral(" three"));
    ui.answers.push_back(Answer::No); // one file for the whole book
    ui.fileNames.push_back(path("book.cho"));
    trigger("mnuToolsExportChordPro");
    QFile cho(path("book.cho"));
    ASSERT_TRUE(cho.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cho.readAll().contains("one two three"));

    // Transposing edits the window's document; the working copy follows it.
    trigger("mnuEditSelectAll");
    ui.inputs.push_back(QStringLiteral("2"));
    ASSERT_TRUE(w->rules().transposeSelection());
    EXPECT_TRUE(plain(song->EditText()).contains(QStringLiteral("Sing \u2039A\u203A")));

    typeAtEnd(w, QStringLiteral(" four"));
    ui.fileNames.push_back(path("book.sgb"));
    trigger("mnuFileSave");
    EXPECT_TRUE(savedText(path("book.sgb")).endsWith(QStringLiteral("three four")));

    typeAtEnd(w, QStringLiteral(" five"));
    ui.answers.push_back(Answer::Yes);
    w->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.ChildWindows.isEmpty(); }));
    EXPECT_TRUE(plain(song->Text()).endsWith(QStringLiteral("four five")));
    EXPECT_FALSE(song->hasEditSource());
}

TEST_F(WorkingCopy, ACopiedSongDoesNotFollowTheWindow)
{
    frmSong* w = openSong();
    typeAtEnd(w, QStringLiteral(" one"));
    const auto copy = std::make_shared<SbSong>(*song);
    typeAtEnd(w, QStringLiteral(" two"));
    EXPECT_TRUE(plain(copy->EditText()).endsWith(QStringLiteral("out one")));
    EXPECT_TRUE(plain(song->EditText()).endsWith(QStringLiteral("one two")));
}

TEST_F(WorkingCopy, AClosedOrRelinkedWindowIsNoLongerAsked)
{
    frmSong* w = openSong();
    QPointer<frmSong> gone(w);
    typeAtEnd(w, QStringLiteral(" kept"));
    // No commits nothing, but the working copy keeps the window's last edits.
    ui.answers.push_back(Answer::No);
    w->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }));
    EXPECT_FALSE(song->hasEditSource());
    EXPECT_TRUE(plain(song->EditText()).endsWith(QStringLiteral("out kept")));
    EXPECT_TRUE(plain(song->Text()).endsWith(QStringLiteral("Sing \u2039G\u203A out")));

    // A relink gives the window another song object and reloads it.
    w = main.OpenSongWindow(QStringLiteral("Test"));
    typeAtEnd(w, QStringLiteral(" before"));
    auto linked = std::make_shared<SbSong>();
    linked->setTitle(QStringLiteral("Test"));
    linked->setText(kSong);
    w->Song = linked;
    w->Reset();
    EXPECT_FALSE(song->hasEditSource());
    EXPECT_TRUE(plain(song->EditText()).endsWith(QStringLiteral("out before")));
    typeAtEnd(w, QStringLiteral(" after"));
    EXPECT_TRUE(plain(linked->EditText()).endsWith(QStringLiteral("out after")));
    EXPECT_TRUE(plain(song->EditText()).endsWith(QStringLiteral("out before")));
}

// Saving commits every open window, but converts only the editors that changed:
// an unchanged song keeps the very bytes it was stored with, which no conversion
// of the editor reproduces.
TEST_F(WorkingCopy, SavingConvertsOnlyTheWindowsThatChanged)
{
    frmSong* edited = openSong();
    auto other = std::make_shared<SbSong>();
    other->setTitle(QStringLiteral("Other"));
    other->setText(kSong);
    main.CurrentProject->AddNewSong(other);
    frmSong* unchanged = main.OpenSongWindow(QStringLiteral("Other"));
    ASSERT_NE(unchanged, nullptr);
    ASSERT_NE(unchanged->editorRtf(), kSong);

    typeAtEnd(edited, QStringLiteral(" more"));
    ui.fileNames.push_back(path("book.sgb"));
    trigger("mnuFileSave");
    EXPECT_EQ(other->Text(), kSong);
    EXPECT_EQ(song->Text(), edited->editorRtf());
    EXPECT_TRUE(savedText(path("book.sgb")).endsWith(QStringLiteral("out more")));
    EXPECT_EQ(savedText(path("book.sgb"), QStringLiteral("Other")), plain(kSong));

    // Undone to the original, the window still commits what it shows.
    typeAtEnd(unchanged, QStringLiteral("x"));
    unchanged->rules().undo();
    trigger("mnuFileSave");
    EXPECT_EQ(plain(other->Text()), plain(kSong));
    EXPECT_EQ(savedText(path("book.sgb"), QStringLiteral("Other")), plain(kSong));
}

// A window reopened after its edits were not kept shows the committed text while
// the working copy still holds those edits: a save commits what the window shows.
TEST_F(WorkingCopy, AReopenedWindowCommitsWhatItShows)
{
    frmSong* w = openSong();
    typeAtEnd(w, QStringLiteral(" dropped"));
    ui.answers.push_back(Answer::No);
    w->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.ChildWindows.isEmpty(); }));
    ASSERT_TRUE(plain(song->EditText()).endsWith(QStringLiteral("dropped")));

    ASSERT_NE(main.OpenSongWindow(QStringLiteral("Test")), nullptr);
    ui.fileNames.push_back(path("book.sgb"));
    trigger("mnuFileSave");
    EXPECT_EQ(plain(song->Text()), plain(kSong));
    EXPECT_EQ(savedText(path("book.sgb")), plain(kSong));
}

} // namespace
