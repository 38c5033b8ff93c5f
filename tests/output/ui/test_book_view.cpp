// The Book view: every page of the book, following a song's edits, zoomed by the
// scale list and Ctrl+wheel.
#include "BookFixture.h"
#include "base/UserInteraction.h"
#include "output/ui/frmBookView.h"
#include "support/WaitFor.h"
#include "support/Widgets.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace outputuitest;
using testsupport::child;

namespace {

TEST(BookView, ShowsEveryPageAndFollowsASongThatGrows)
{
    std::unique_ptr<SbProject> project = book();
    ScriptedInteraction ui;
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    frmBookView* view = showBookViewCommand(
        &area, [&] { return project.get(); }, ui);
    ASSERT_TRUE(view);
    // The contents, three one-page songs, the index.
    WAIT_EQ(view->pages().pageCount(), 5);
    EXPECT_EQ(child<QLabel>(*view, "lblPages")->text(), QStringLiteral("5 pages"));
    // The command again brings the same window forward.
    EXPECT_EQ(showBookViewCommand(
                  &area, [&] { return project.get(); }, ui),
              view);
    EXPECT_EQ(area.subWindowList().size(), 1);

    auto* pagesArea = child<QAbstractScrollArea>(*view, "BookPages");
    const int scrollBefore = pagesArea->verticalScrollBar()->maximum();
    const int laidOut = view->pages().layoutsDone();
    // The song window's working text grows the song to two pages.
    QString lines;
    for (int i = 0; i < 30; ++i)
        lines += QStringLiteral("A<G>mazing grace, how <C>sweet the sound %1\n").arg(i);
    project->Song(QStringLiteral("Amazing Grace"))
        ->setEditText(makeSong(QStringLiteral("x"), lines, 2)->Text());
    WAIT_EQ(view->pages().pageCount(), 6);
    EXPECT_EQ(view->pages().layoutsDone(), laidOut + 1) << "only the edited song";
    EXPECT_EQ(child<QLabel>(*view, "lblPages")->text(), QStringLiteral("6 pages"));
    EXPECT_GT(pagesArea->verticalScrollBar()->maximum(), scrollBefore);

    // Zoom: the scale list, then Ctrl+wheel one step further.
    auto* scale = child<QComboBox>(*view, "cmbScale");
    scale->setCurrentText(QStringLiteral("50%"));
    const int half = view->shownPageHeight();
    scale->setCurrentText(QStringLiteral("100%"));
    EXPECT_NEAR(view->shownPageHeight(), 2 * half, 1);
    QWheelEvent wheel(QPointF(50, 50), pagesArea->viewport()->mapToGlobal(QPointF(50, 50)),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pagesArea->viewport(), &wheel);
    EXPECT_EQ(scale->currentText(), QStringLiteral("110%"));
    EXPECT_GT(view->shownPageHeight(), 2 * half);

    // Closing the project closes the view.
    project.reset();
    WAIT_TRUE(area.subWindowList().isEmpty());
}

} // namespace
