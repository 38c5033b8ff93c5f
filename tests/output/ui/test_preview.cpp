// The preview window: caption, song list, scale, overhead, and which actions lay
// the song out again and which only draw again.
#include "BookFixture.h"
#include "base/UserInteraction.h"
#include "output/ui/PreviewCommand.h"
#include "output/ui/frmPreview.h"
#include "output/ui/frmPrint.h"
#include "output/ui/frmPrintProgress.h"
#include "support/WaitFor.h"
#include "support/Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace outputuitest;

using testsupport::child;

namespace {

// Holds a project and one preview, opened by each test that needs it. Members are destroyed in
// reverse order, so the preview goes before the project and the script it was given; keep it
// declared last.
struct Preview : ::testing::Test
{
    // With this argument the book has four songs: the usual three and "Long Song", which the
    // scrolling test needs.
    std::unique_ptr<SbProject> project = book(120);
    ScriptedInteraction ui;
    std::unique_ptr<frmPreview> preview;

    // Waits up to five seconds for the first layout, so tests start from a count of exactly 1. The
    // check is EXPECT_TRUE because ASSERT macros cannot be used in a function that returns a
    // value.
    frmPreview& open(const QString& title, int w = 1000, int h = 700)
    {
        // The preview gets a function and not a pointer, so after the project is closed it
        // receives null instead of a dangling pointer. The song must be set before show(), as the
        // first layout is made from it.
        preview = std::make_unique<frmPreview>([this] { return project.get(); }, ui);
        preview->Song = project->Song(title);
        preview->resize(w, h);
        preview->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview->layoutCount() == 1; }, 5000));
        return *preview;
    }
    void trigger(const char* action) { child<QAction>(*preview, action)->trigger(); }
};

TEST_F(Preview, ShowsTheSongWithItsCaptionAndLaysOutOnlyWhenAsked)
{
    frmPreview& p = open(QStringLiteral("Zion"));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Zion - Cantorelle Preview"));
    // The scale is remembered from one preview to the next, so this holds only while other tests
    // leave it at 75%.
    EXPECT_EQ(child<QComboBox>(*preview, "cmbScale")->currentText(), QStringLiteral("75%"));
    auto* songs = child<QComboBox>(*preview, "cmbSong");
    ASSERT_EQ(songs->count(), 4);
    // The list is sorted by title.
    EXPECT_EQ(songs->itemText(0), QStringLiteral("Abide With Me"));
    EXPECT_EQ(songs->currentText(), QStringLiteral("Zion"));

    // Rescaling and resizing draw from the same layout.
    child<QComboBox>(*preview, "cmbScale")->setCurrentText(QStringLiteral("200%"));
    p.resize(900, 600);
    // The new width is awaited before the count is read, so a layout wrongly caused by the resize
    // would be counted.
    WAIT_EQ(p.width(), 900);
    EXPECT_EQ(p.layoutCount(), 1);
    EXPECT_FLOAT_EQ(p.scale(), 2.0f);

    // Refresh lays out anew, and picks up an edit of the song.
    project->Song(QStringLiteral("Zion"))
        ->setEditText(project->Song(QStringLiteral("Amazing Grace"))->EditText());
    // The edit changes the song but not the window; only Refresh makes the second layout.
    trigger("Refresh");
    EXPECT_EQ(p.layoutCount(), 2);
    ASSERT_FALSE(p.layout().lines.empty());
    ASSERT_FALSE(p.layout().lines[0].chords.empty());
    EXPECT_EQ(p.layout().lines[0].chords[0].name, QStringLiteral("G"));

    // Another song from the list: new layout and caption.
    songs->setCurrentText(QStringLiteral("Abide With Me"));
    // Choosing a song lays it out before the call returns, so nothing is waited for: one layout on
    // opening, one for Refresh, one for this song.
    EXPECT_EQ(p.layoutCount(), 3);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Abide With Me - Cantorelle Preview"));
    EXPECT_EQ(p.Song, project->Song(QStringLiteral("Abide With Me")));
}

TEST_F(Preview, OverheadDropsTheChordsButKeepsTheLinesInPlace)
{
    frmPreview& p = open(QStringLiteral("Amazing Grace"));
    // A copy, because p.layout() holds the new layout once Overhead has been triggered.
    const SongLayout withChords = p.layout();
    trigger("Overhead");
    EXPECT_TRUE(p.fOverhead);
    EXPECT_TRUE(p.layout().noChords);
    // Without chords the number of lines and the height of the first one must stay the same, so
    // the space of the chord row is kept.
    ASSERT_EQ(p.layout().lines.size(), withChords.lines.size());
    EXPECT_FLOAT_EQ(p.layout().lines[0].textY, withChords.lines[0].textY);
}

TEST_F(Preview, ALongSongAt200PercentScrollsOverAllItsPages)
{
    frmPreview& p = open(QStringLiteral("Long Song"), 800, 600);
    ASSERT_GE(p.layout().lastPage, 1);
    child<QComboBox>(*preview, "cmbScale")->setCurrentText(QStringLiteral("200%"));
    auto* bar = child<QScrollBar>(*preview, "vscPreview");
    // Copied at the top of the song, to compare with the geometry after scrolling.
    const PreviewGeometry top = p.geometry();
    EXPECT_EQ(bar->maximum(), top.vertical.maximum);
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_GT(child<QScrollBar>(*preview, "hscPreview")->maximum(), 0);
    // The wheel scrolls down the pages.
    QWheelEvent wheel(QPointF(400, 300), p.mapToGlobal(QPointF(400, 300)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent returns after the event has been handled, so the bar can be read at once. One
    // notch of the wheel is 120 units, and the minus sign turns it towards the user, which scrolls
    // down.
    QCoreApplication::sendEvent(&p, &wheel);
    EXPECT_GT(bar->value(), 0);
    bar->setValue(bar->maximum());
    // The offset falls as the bar's value rises, because the page moves up past the window.
    EXPECT_LT(p.geometry().verticalOffset, top.verticalOffset);
    // Neither the new scale nor the scrolling may lay the song out again.
    EXPECT_EQ(p.layoutCount(), 1);

    // Page Up and Page Down on the scale list page through the song and leave the
    // scale alone; the arrow keys still pick the scale.
    auto* scale = child<QComboBox>(*preview, "cmbScale");
    const QString scaleText = scale->currentText();
    QTest::keyClick(scale, Qt::Key_PageUp);
    // The bar stood at its maximum, so Page Up must land exactly one page step before it, and Page
    // Down must bring it back.
    EXPECT_EQ(bar->value(), bar->maximum() - bar->pageStep());
    QTest::keyClick(scale, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(scale->currentText(), scaleText);
    QTest::keyClick(scale, Qt::Key_Up);
    EXPECT_NE(scale->currentText(), scaleText);

    // The page is really drawn: white paper with dark text on the workspace colour.
    const QImage shot = p.grab().toImage();
    // Looks at every third pixel in both directions, about a ninth of the picture. Lightness runs
    // from 0 to 255, so below 60 is dark text.
    bool dark = false, white = false;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3) {
            const QColor c = shot.pixelColor(x, y);
            dark = dark || c.lightness() < 60;
            white = white || c == Qt::white;
        }
    EXPECT_TRUE(dark);
    EXPECT_TRUE(white);
}

TEST_F(Preview, TheScaleIsRememberedForTheNextPreview)
{
    open(QStringLiteral("Zion"));
    child<QComboBox>(*preview, "cmbScale")->setCurrentText(QStringLiteral("150%"));
    // The first window is gone before the second opens, so the scale must have been kept outside
    // it.
    preview.reset();
    open(QStringLiteral("Zion"));
    EXPECT_EQ(child<QComboBox>(*preview, "cmbScale")->currentText(), QStringLiteral("150%"));
    // Put back because the remembered scale outlasts this test, and the caption test expects 75%.
    child<QComboBox>(*preview, "cmbScale")->setCurrentText(QStringLiteral("75%"));
}

TEST_F(Preview, OneMaximisedPreviewPerFrameThatClosesWithItsProject)
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto source = [this] { return project.get(); };
    frmPreview* first =
        showPreviewCommand(&area, source, project->Song(QStringLiteral("Zion")), ui);
    ASSERT_TRUE(first);
    WAIT_EQ(first->layoutCount(), 1);
    EXPECT_TRUE(area.subWindowList().front()->isMaximized());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Zion - Cantorelle Preview"));

    frmPreview* again =
        showPreviewCommand(&area, source, project->Song(QStringLiteral("Abide With Me")), ui);
    // The second command finds the open preview and gives it the other song, which costs one more
    // layout and no second subwindow.
    EXPECT_EQ(again, first);
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(first->layoutCount(), 2);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Abide With Me - Cantorelle Preview"));

    // The project closes: the preview must not draw from it, and goes away.
    project.reset();
    // The source now returns null. update() only queues a repaint, so the window goes away later
    // in the event loop, and its end is waited for. The pointer must not be used after this.
    first->update();
    WAIT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(Preview, LaysOutAgainWhenItBecomesActiveAfterAnEditOrABookSetupChange)
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    // A second subwindow is needed so that the preview can lose the activation and get it back.
    QMdiSubWindow* editor = area.addSubWindow(new QWidget);
    editor->show();
    frmPreview* p = showPreviewCommand(
        &area, [this] { return project.get(); }, project->Song(QStringLiteral("Zion")), ui);
    WAIT_EQ(p->layoutCount(), 1);
    // The window holding the area must be active itself before changes between its subwindows are
    // tested.
    area.activateWindow();
    WAIT_TRUE(area.isActiveWindow());

    // The song is edited in another window; coming back to the preview shows the edit.
    area.setActiveSubWindow(editor);
    project->Song(QStringLiteral("Zion"))
        ->setEditText(project->Song(QStringLiteral("Amazing Grace"))->EditText());
    // The preview's parent is the subwindow around it. Activating that one must bring the second
    // layout without Refresh.
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(p->parentWidget()));
    WAIT_EQ(p->layoutCount(), 2);
    ASSERT_FALSE(p->layout().lines.empty());
    ASSERT_FALSE(p->layout().lines[0].chords.empty());
    EXPECT_EQ(p->layout().lines[0].chords[0].name, QStringLiteral("G"));

    // Book setup, a modal window, changes the margins; the frame becomes active again.
    {
        // Shown without exec(), so the test goes on beside it. It is destroyed at the end of the
        // block, which lets the main window become active again.
        QDialog setup;
        setup.show();
        setup.activateWindow();
        WAIT_TRUE(setup.isActiveWindow());
        project->sLeftMargin = 2;
    }
    area.activateWindow();
    WAIT_EQ(p->layoutCount(), 3);
    // The margin is set in inches and the layout counts in twips, 1440 to the inch, so 2 becomes
    // 2880.
    EXPECT_FLOAT_EQ(p->layout().leftMargin, 2 * 1440);
    // Staying active lays out nothing more.
    QTest::qWait(20);
    // The short wait lets events still in the queue arrive, so a surplus layout would be counted.
    EXPECT_EQ(p->layoutCount(), 3);
}

TEST_F(Preview, PrintStartsOnTheSongShownAsSheetsOrInOverheadModeAsOverheads)
{
    frmPreview& p = open(QStringLiteral("Amazing Grace"));
    FakePrinters printers;
    PrintSession session;
    // Empty until the print dialog has run, which tells a dialog that never opened from one with
    // wrong values.
    std::optional<PrintDialogValues> shown;
    // Takes the place of the command behind the Print action. It passes on the preview's own
    // parent, project and preset, but uses the fake printers and a function that answers the
    // dialog.
    p.printCommand = [&](QWidget* parent, const SbProject& book, const PrintPreset& preset) {
        runPrintCommand(
            parent, book, printers, session, ui,
            [&](QDialog& d) {
                // Reads what the dialog would offer, then answers Cancel. No job follows, so no
                // progress window comes through here and the cast can be used without a check.
                shown = qobject_cast<frmPrint*>(&d)->values();
                return int(QDialog::Rejected);
            },
            preset);
    };
    trigger("Print");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->selectedTitles, QStringList{QStringLiteral("Amazing Grace")});
    EXPECT_TRUE(shown->songSheets);
    EXPECT_FALSE(shown->overheads);

    trigger("Overhead");
    // Emptied so that the second check cannot pass on the values of the first run.
    shown.reset();
    trigger("Print");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->selectedTitles, QStringList{QStringLiteral("Amazing Grace")});
    EXPECT_FALSE(shown->songSheets);
    EXPECT_TRUE(shown->overheads);
    EXPECT_TRUE(printers.documents.empty());
}

} // namespace
