// Songs and layouts shared between three songbook files through the main window:
// loading as links, pushing an edit back on save, a lost source, relinking to a
// copy and breaking the links. The files on disk are checked after every step.
#include "MainWindowFixture.h"

#include "editor/DocumentFormat.h"
#include "editor/Rtf.h"
#include "editor/ui/SongTextEdit.h"
#include "model/Paths.h"
#include "shell/ui/AppIcons.h"
#include "tools/ui/frmAdjustFonts.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Every test starts from two saved books whose titles do not overlap: a has the song "Amazing" and
// the layout "Grid", b has "Local" and "Own". Whatever b later shows under a's titles can
// therefore only have come through a load.
class LinkScenario : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        a = path("a.sgb");
        b = path("b.sgb");
        copyOfA = path("copy-of-a.sgb");
        SbProject pa;
        pa.Path = a;
        pa.AddNewSong(song(q("Amazing"), q("Amazing grace")));
        auto grid = std::make_shared<SbLayout>();
        grid->Title = q("Grid");
        grid->setCodedChord(0, q("grid chord"));
        pa.AddNewLayout(grid);
        // A fatal failure in SetUp keeps the test body from running, so no scenario starts with
        // one of its books missing.
        ASSERT_TRUE(pa.Save(false, false));
        SbProject pb;
        pb.Path = b;
        pb.AddNewSong(song(q("Local"), q("our own")));
        auto own = std::make_shared<SbLayout>();
        own->Title = q("Own");
        pb.AddNewLayout(own);
        ASSERT_TRUE(pb.Save(false, false));
    }

    // The words pass through a QTextDocument so that the stored text has the program's own song
    // format; words() below goes the opposite way.
    static SongPtr song(const QString& title, const QString& words)
    {
        QTextDocument doc;
        doc.setPlainText(words);
        auto s = std::make_shared<SbSong>();
        s->setTitle(title);
        s->setText(rtf::songTextFromDocument(&doc));
        return s;
    }

    // A project file as it is on disk now.
    static SbProject onDisk(const QString& file)
    {
        // A new project is loaded on each call, so checks see what was saved and not what the
        // window holds in memory. The load is checked with EXPECT because a fatal ASSERT cannot be
        // used in a function that returns a value.
        SbProject p;
        p.Path = file;
        EXPECT_TRUE(p.Load()) << p.FileError.toStdString();
        return p;
    }
    // Compares by plain text, so that a check does not depend on how the formatting around the
    // words is written.
    static QString words(const SongPtr& s)
    {
        QTextDocument doc;
        (void)rtf::readSongText(s->Text(), &doc);
        return doc.toPlainText();
    }

    // Loads one title of file through Songs or Layouts > Load from file, as a link.
    void loadLinked(const char* action, const QString& file, const QString& title)
    {
        // The file name and the dialog's answers have to be in place before trigger(), since the
        // command asks for both while it runs.
        ui.fileNames.push_back(file);
        // The title is captured by value because the handler stays in dialogAnswer after this
        // function has returned.
        dialogAnswer = [title](QDialog& d) {
            auto* list = d.findChild<QListWidget*>(q("lstObjects"));
            // first() needs a match, so the title must exist in the file being loaded.
            list->findItems(title, Qt::MatchExactly).first()->setSelected(true);
            d.findChild<QCheckBox*>(q("chkLinked"))->setChecked(true);
            d.findChild<QPushButton*>(q("cmdOk"))->click();
        };
        trigger(action);
    }

    // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and their images
    // compared. Group 0 holds the songs and group 1 the layouts; a missing node gives false.
    bool hasImage(int group, const QString& text, const char* image)
    {
        QTreeWidgetItem* n = node(group, text);
        return n && n->icon(0).pixmap(16).toImage() ==
                        bundledIcon(QLatin1String(image)).pixmap(16).toImage();
    }

    // copyOfA is only a path until step 4 of ThreeFiles creates the file.
    QString a, b, copyOfA;
};

} // namespace

// One long test, because each step starts from the files and links the step before left behind;
// the steps cannot be reordered.
TEST_F(LinkScenario, ThreeFiles)
{
    showWithoutProject();
    main.OpenProject(b);
    ASSERT_TRUE(main.fProjectOpen);

    // 1. The song and the layout of A loaded into B as links.
    loadLinked("mnuSongsLoad", a, q("Amazing"));
    loadLinked("mnuLayoutLoad", a, q("Grid"));
    EXPECT_TRUE(hasImage(0, q("Amazing"), "linksong"));
    EXPECT_TRUE(hasImage(1, q("Grid"), "linklayout"));
    EXPECT_TRUE(main.CurrentProject->Changed);
    // The links live in memory until this save; the checks below read them back from b's file.
    ASSERT_TRUE(main.SaveProject());
    {
        const SbProject fileB = onDisk(b);
        EXPECT_EQ(fileB.Song(q("Amazing"))->SharePath, JoinSharePath(a, q("Amazing")));
        EXPECT_EQ(fileB.Layout(q("Grid"))->SharePath, JoinSharePath(a, q("Grid")));
    }

    // 2. An edit in B reaches A when B is saved.
    frmSong* w = main.OpenSongWindow(q("Amazing"));
    ASSERT_NE(w, nullptr);
    w->songEditor()->setFocus();
    // The typed words are still only in the song window; the save has to collect them before it
    // writes b and passes them on to a.
    QTest::keyClicks(w->songEditor(), q(" hallelujah"));
    ASSERT_TRUE(main.SaveProject());
    EXPECT_TRUE(words(onDisk(a).Song(q("Amazing"))).contains(q("hallelujah")));
    // b keeps its own copy of a linked song's text, which step 4 relies on once a is gone.
    EXPECT_TRUE(words(onDisk(b).Song(q("Amazing"))).contains(q("hallelujah")));

    // 3. A shows the edit when it is opened.
    main.OpenProject(a);
    ASSERT_EQ(main.CurrentProject->Path, a);
    w = main.OpenSongWindow(q("Amazing"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->rtfText()->toPlainText().contains(q("hallelujah")));

    // 4. A's file goes away (a copy stays): opening B asks about the layout, the
    // first link it meets, and Cancel stops the links there.
    ASSERT_TRUE(QFile::copy(a, copyOfA));
    // The copy must be made first, as it becomes the only source left. The window still has a open
    // here; only the file disappears.
    ASSERT_TRUE(QFile::remove(a));
    std::vector<QString> asked;
    dialogAnswer = [&](QDialog& d) {
        asked.push_back(d.windowTitle());
        EXPECT_EQ(d.findChild<QPushButton*>(q("cmdCancel"))->text(), q("Cancel"));
        EXPECT_EQ(d.findChild<QPushButton*>(q("cmdRelink"))->text(), q("Link"));
        // click() on a disabled button does nothing, which is why step 5 presses Browse before
        // Link.
        EXPECT_FALSE(d.findChild<QPushButton*>(q("cmdRelink"))->isEnabled());
        EXPECT_EQ(d.findChild<QLabel*>(q("lblInfo"))->text(),
                  q("The linking information for 'Grid' is no longer valid.  You can manually "
                    "locate the link below."));
        d.findChild<QPushButton*>(q("cmdCancel"))->click();
    };
    main.OpenProject(b);
    ASSERT_EQ(main.CurrentProject->Path, b);
    // Two links have lost their source, but only one question is recorded.
    EXPECT_EQ(asked, std::vector<QString>{q("'Grid' linking")});
    EXPECT_TRUE(words(main.CurrentProject->Song(q("Amazing"))).contains(q("hallelujah")));
    // Cancel leaves the old link stored, so step 5 still has something to relink.
    EXPECT_EQ(main.CurrentProject->Song(q("Amazing"))->SharePath, JoinSharePath(a, q("Amazing")));

    // 5. Both relinked to the copy of A through Link information.
    tree()->setCurrentItem(node(0, q("Amazing")));
    ui.fileNames.push_back(copyOfA);
    dialogAnswer = [](QDialog& d) {
        // Browse takes the file name queued in ui.fileNames, so one must be pushed before each of
        // the two commands that share this handler.
        d.findChild<QPushButton*>(q("cmdBrowse"))->click();
        d.findChild<QPushButton*>(q("cmdRelink"))->click();
    };
    trigger("mnuSongsLink");
    tree()->setCurrentItem(node(1, q("Grid")));
    // Selecting the node has to bring its layout into the pane before the layout command is
    // triggered.
    ASSERT_EQ(main.projectPane()->shownLayout(), main.CurrentProject->Layout(q("Grid")));
    ui.fileNames.push_back(copyOfA);
    trigger("mnuLayoutLink");
    EXPECT_TRUE(main.CurrentProject->Changed);
    ASSERT_TRUE(main.SaveProject());
    {
        const SbProject fileB = onDisk(b);
        EXPECT_EQ(fileB.Song(q("Amazing"))->SharePath, JoinSharePath(copyOfA, q("Amazing")));
        EXPECT_EQ(fileB.Layout(q("Grid"))->SharePath, JoinSharePath(copyOfA, q("Grid")));
        EXPECT_FALSE(QFile::exists(a)) << "nothing is pushed to the lost file";
    }

    // 6. The song's link broken in its dialog, after the question.
    ui.answers.push_back(UserInteraction::Answer::Yes);
    dialogAnswer = [](QDialog& d) { d.findChild<QPushButton*>(q("cmdBreak"))->click(); };
    tree()->setCurrentItem(node(0, q("Amazing")));
    trigger("mnuSongsLink");
    EXPECT_TRUE(hasImage(0, q("Amazing"), "song"));
    // Breaking a link in the dialog concerns one title: the layout from the same source stays
    // linked.
    EXPECT_TRUE(hasImage(1, q("Grid"), "linklayout"));
    ASSERT_TRUE(main.SaveProject());
    EXPECT_TRUE(onDisk(b).Song(q("Amazing"))->SharePath.isEmpty());
    EXPECT_EQ(onDisk(b).Layout(q("Grid"))->SharePath, JoinSharePath(copyOfA, q("Grid")));

    // 7. Tools > Break links takes the rest.
    main.CurrentProject->Changed = false;
    ui.answers.push_back(UserInteraction::Answer::Yes);
    trigger("mnuToolsBreakLinks");
    EXPECT_TRUE(ui.messages.back().text.startsWith(q("Choosing this option will break all links")));
    // Changed was cleared just before the command, so only breaking the links can have set it.
    EXPECT_TRUE(main.CurrentProject->Changed);
    EXPECT_TRUE(hasImage(1, q("Grid"), "layout"));
    ASSERT_TRUE(main.SaveProject());
    // Kept in a variable because a temporary project in the head of the loops below could be
    // destroyed before their bodies run.
    const SbProject fileB = onDisk(b);
    for (const SongPtr& s : fileB.Songs())
        EXPECT_TRUE(s->SharePath.isEmpty()) << s->Title().toStdString();
    for (const LayoutPtr& l : fileB.Layouts())
        EXPECT_TRUE(l->SharePath.isEmpty()) << l->Title.toStdString();
    // Breaking a link clears the path but keeps the words that came through it.
    EXPECT_TRUE(words(fileB.Song(q("Amazing"))).contains(q("hallelujah")));
}

TEST_F(LinkScenario, ImportedSongGetsItsNodeAndWindow)
{
    showWithoutProject();
    main.OpenProject(b);
    main.CurrentProject->Changed = false;
    dialogAnswer = [](QDialog& d) {
        d.findChild<QTextEdit*>(q("rtfSource"))->setPlainText(q("G\nHere I am"));
        d.findChild<QPushButton*>(q("cmdOk"))->click();
    };
    trigger("mnuToolsImport");
    // The plain song icon, not the linked one: an imported song belongs to the book itself.
    ASSERT_TRUE(hasImage(0, q("Song1"), "song"));
    EXPECT_EQ(tree()->currentItem(), node(0, q("Song1")));
    frmSong* w = main.activeSongWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Song->Title(), q("Song1"));
    EXPECT_EQ(w->rtfText()->toPlainText(), q("\u2039G\u203aHere I am\n"));
    EXPECT_TRUE(main.CurrentProject->Changed);
}

TEST_F(LinkScenario, AdjustFontsAsksToSaveFirstAndChangesTheOpenWindow)
{
    showWithoutProject();
    main.OpenProject(b);
    frmSong* w = main.OpenSongWindow(q("Local"));
    ASSERT_NE(w, nullptr);
    w->songEditor()->setFocus();
    QTest::keyClicks(w->songEditor(), q(" edited"));
    // Taken after typing, to show at the end that neither the typing nor the font change reached
    // the project's song.
    const QString committed = main.CurrentProject->Song(q("Local"))->Text();

    // Cancel at the question opens nothing.
    ui.answers.push_back(UserInteraction::Answer::Cancel);
    trigger("mnuToolsReformatFonts");
    EXPECT_EQ(ui.messages.back().buttons, UserInteraction::Buttons::YesNoCancel);
    // The question goes through ui and is not counted as a dialog, so 0 means the font dialog
    // never opened.
    EXPECT_EQ(dialogsRun, 0);

    // No goes on without saving; "Change this song" makes the window's text bold.
    ui.answers.push_back(UserInteraction::Answer::No);
    dialogAnswer = [](QDialog& d) {
        // A cast to a reference throws if another dialog appears, so the test cannot go on with
        // the wrong one.
        auto& dialog = dynamic_cast<frmAdjustFonts&>(d);
        fontadjust::Choices c;
        c.change.bold = {true, 1};
        dialog.setValues(c);
        d.findChild<QPushButton*>(q("cmdChangeOne"))->click();
        d.findChild<QPushButton*>(q("cmdClose"))->click();
    };
    trigger("mnuToolsReformatFonts");
    EXPECT_EQ(dialogsRun, 1);
    QTextDocument* doc = w->rtfText()->document();
    // characterCount() includes the final paragraph separator: a text of 14 characters counts 15,
    // so the range ends at 14 and covers just the text.
    EXPECT_EQ(docformat::bold(*doc, 0, doc->characterCount() - 1), true);
    EXPECT_TRUE(w->fChanged);
    // The bold text is in the window's document only; the window is marked changed while the
    // project's song stays as it was.
    EXPECT_EQ(main.CurrentProject->Song(q("Local"))->Text(), committed);
    EXPECT_TRUE(words(onDisk(b).Song(q("Local"))).startsWith(q("our own")));
}
