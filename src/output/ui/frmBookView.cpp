/*
 * Shows the laid-out book as a scrolling column of pages in an MDI window. While the view is
 * visible a timer calls refresh(), which has BookPages bring its layouts up to date; if something
 * changed, placePages() works out the geometry and scroll ranges anew and the page area repaints.
 * Painting combines those layouts with the geometry and the scroll bar values. Zooming by list or
 * by wheel goes through the scale box, whose text is the source of the scale. The project comes
 * from a callback at each refresh and paint, and refresh() asks for the window to be closed when
 * there is none.
 */
#include "frmBookView.h"

#include "base/HelpTopics.h"
#include "base/ui/frmHelp.h"
#include "model/SbProject.h"
#include "output/OutputChordDisplay.h"
#include "output/PageWindowSurface.h"
#include "output/PainterSurface.h"
#include "output/PreviewGeometry.h"
#include "output/RenderSong.h"
#include "output/SongLists.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

// The scrolled pages: draws the pages in view from the book's kept layouts.
class BookPageArea : public QAbstractScrollArea
{
public:
    explicit BookPageArea(frmBookView& view) : QAbstractScrollArea(&view), m_view(view)
    {
        setObjectName(QStringLiteral("BookPages"));
        // Qt does not clear the viewport before painting, so paintEvent() has to cover all of it
        // itself.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        m_view.placePages();
    }
    // Nothing is shifted on screen: paintEvent() reads the scroll bars and draws the pages at
    // their new place.
    void scrollContentsBy(int, int) override { viewport()->update(); }
    void wheelEvent(QWheelEvent* event) override
    {
        // Ctrl+wheel zooms, as in other document viewers; the wheel alone scrolls.
        if (event->modifiers() & Qt::ControlModifier) {
            // A wheel notch is 120 units, but fine wheels and touchpads send less at a time. The
            // remainder is kept: three events of 50 reach 150, which gives one step and leaves 30.
            // Turning the other way works alike with negative numbers.
            m_wheel += event->angleDelta().y();
            const int steps = m_wheel / 120;
            m_wheel -= steps * 120;
            if (steps != 0)
                m_view.zoomBy(steps);
            event->accept();
            return;
        }
        QAbstractScrollArea::wheelEvent(event);
    }

private:
    // A page of the contents or the index, or a blank page, at index in the book.
    void drawListPage(PainterSurface& surface, const SbProject& project, int index, float h,
                      float v, float s);
    frmBookView& m_view;
    int m_wheel = 0;
};

void BookPageArea::drawListPage(PainterSurface& surface, const SbProject& project, int index,
                                float h, float v, float s)
{
    const BookPages& pages = *m_view.m_pages;
    const BookViewPage& page = pages.page(index);
    const float px = surface.twipsPerPixelX();
    const float py = surface.twipsPerPixelY();
    // The page corner and size are in twips and the frame wants pixels. At 15 twips a pixel, a
    // page 12240 twips wide at scale 0.5 spans 6120 / 15 = 408 pixels.
    surface.drawPageFrame(int(std::lround(h / px)), int(std::lround(v / py)),
                          int(std::lround((h + pages.pageWidth() * s) / px)),
                          int(std::lround((v + pages.pageHeight() * s) / py)));
    constexpr float inch = 1440;
    if (page.kind == BookPartKind::Contents || page.kind == BookPartKind::Index) {
        // The list is drawn in full, as on paper, and only this page of it shows.
        PageWindowSurface window(surface, page.pageInPart, h, v, s);
        // Subtracting the page's place in its part gives the book index where the part begins:
        // index 5 with pageInPart 2 means the list starts at 3.
        const ListPageNumbers numbers = pages.listNumbers(project, index - page.pageInPart);
        if (page.kind == BookPartKind::Contents)
            (void)PrintContents(project, window, numbers);
        else
            (void)PrintIndex(project, window, numbers);
    } else if (page.number > 0) {
        // A blank page shows just its number, and with a number of 0 it stays an empty frame. The
        // project's margins are in inches, hence the factor.
        DrawPageNumber(surface, page.number,
                       {pages.pageWidth(), pages.pageHeight(), project.sLeftMargin * inch,
                        project.sRightMargin * inch, project.sBottomMargin * inch},
                       h, v, s);
    }
}

void BookPageArea::paintEvent(QPaintEvent*)
{
    {
        // This painter must end before the surface draws on the same viewport, since a paint
        // device takes one active painter at a time. The inner block sees to that.
        QPainter workspace(viewport());
        workspace.fillRect(viewport()->rect(), palette().brush(QPalette::Dark));
    }
    SbProject* project = m_view.m_project ? m_view.m_project() : nullptr;
    if (!project || !m_view.m_surface)
        return;
    const BookPages& pages = *m_view.m_pages;
    const BookViewGeometry& g = m_view.m_geometry;
    PainterSurface& surface = *m_view.m_surface;
    const float px = surface.twipsPerPixelX();
    const float py = surface.twipsPerPixelY();
    const float s = m_view.scale();
    const int y = verticalScrollBar()->value();
    // Centres the pages when there is room to spare: a viewport of 1000 with content of 800 and a
    // gap of 10 starts them at 110. When the content is wider, the first term is 0 and the scroll
    // bar moves them.
    const int left = std::max(0, (viewport()->width() - g.contentWidth) / 2) + g.gap -
                     horizontalScrollBar()->value();
    const auto [first, last] = g.visiblePages(y, viewport()->height(), pages.pageCount());
    const float h = float(left) * px;
    for (int i = first; i <= last; ++i)
        if (pages.page(i).kind != BookPartKind::SongSheet)
            drawListPage(surface, *project, i, h, float(g.pageTop(i) - y) * py, s);
    // Every song with a page in view, whole, in book order: a song below another on
    // a shared page is drawn after it, on its frame.
    for (const BookPart& part : pages.parts()) {
        // Skips songs that end above the view: with first at 4, a song on pages 2 and 3 gives 2 +
        // 2 <= 4. The break further down relies on the parts being sorted by first page.
        if (part.kind != BookPartKind::SongSheet || part.firstPage + part.pages <= first)
            continue;
        if (part.firstPage > last)
            break;
        const int number =
            part.firstPage < pages.pageCount() ? pages.page(part.firstPage).number : 0;
        RenderPlacement placement;
        placement.printer = false;
        placement.scale = s;
        placement.horizontalOffset = h;
        // Negative when the song begins above the viewport, because a song is drawn from its first
        // page even if a later one is in view.
        placement.verticalOffset = float(g.pageTop(part.firstPage) - y) * py;
        placement.firstPageNumber = number;
        placement.top = part.top;
        placement.pageGoesOn = part.pageGoesOn;
        // No message box from a paint event.
        (void)RenderSong(pages.layout(part.entry), *project, surface, placement);
    }
    surface.finish();
}

namespace {
// The scale survives closing and reopening the view within one run.
float s_scale = 0;
} // namespace

frmBookView::frmBookView(std::function<SbProject*()> project, UserInteraction& ui, QWidget* parent)
    : QWidget(parent), m_project(std::move(project)), m_ui(ui)
{
    setObjectName(QStringLiteral("frmBookView"));
    setWindowTitle(tr("Book View"));
    setMinimumSize(200, 150);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Tools = new QToolBar(this);
    Tools->setObjectName(QStringLiteral("Tools"));
    QAction* refreshAll = Tools->addAction(tr("Refresh"));
    refreshAll->setObjectName(QStringLiteral("Refresh"));
    refreshAll->setToolTip(tr("Lay the whole book out again"));
    Tools->addSeparator();
    cmbScale = new QComboBox(Tools);
    cmbScale->setObjectName(QStringLiteral("cmbScale"));
    cmbScale->setAccessibleName(tr("Zoom"));
    cmbScale->addItems(previewScaleTexts());
    cmbScale->setCurrentText(s_scale > 0 ? previewScaleText(s_scale) : QStringLiteral("50%"));
    Tools->addWidget(cmbScale);
    lblPages = new QLabel(Tools);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    lblPages->setContentsMargins(8, 0, 8, 0);
    Tools->addWidget(lblPages);
    QAction* help = Tools->addAction(tr("Help"));
    help->setObjectName(QStringLiteral("Help"));
    layout->addWidget(Tools);
    m_area = new BookPageArea(*this);
    layout->addWidget(m_area);

    m_surface = std::make_unique<PainterSurface>(m_area->viewport());
    // The pages are laid out against this surface, so it has to exist first.
    m_pages = std::make_unique<BookPages>(*m_surface);

    m_follow = new QTimer(this);
    // A check finds nothing changed in well under a millisecond on a book of a
    // thousand songs, so an edit shows in the view within a twentieth of a second.
    m_follow->setInterval(50);
    connect(m_follow, &QTimer::timeout, this, &frmBookView::refresh);
    // Without invalidate(), refresh() would find nothing changed and keep the present layouts.
    connect(refreshAll, &QAction::triggered, this, [this] {
        m_pages->invalidate();
        refresh();
    });
    connect(help, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, HelpContext::BookView, m_ui); });
    // Connected after the starting scale was set, because scaleChosen() needs the page area, the
    // surface and the pages.
    connect(cmbScale, &QComboBox::currentTextChanged, this, &frmBookView::scaleChosen);
}

frmBookView::~frmBookView() = default;

// Text that does not parse as a scale counts as 50%.
float frmBookView::scale() const
{
    return parsePreviewScale(cmbScale->currentText()).value_or(0.5f);
}

int frmBookView::shownPageHeight() const
{
    return m_geometry.pageHeight;
}

void frmBookView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    m_follow->start();
}

void frmBookView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_follow->stop();
}

void frmBookView::refresh()
{
    SbProject* project = m_project ? m_project() : nullptr;
    if (!project) {
        m_follow->stop();
        // Closing waits for the event loop because it deletes the view, while showEvent() or
        // showBookViewCommand() may still be using it. With this as context, the call is dropped
        // if the view goes first.
        QTimer::singleShot(0, this, [this] { Q_EMIT closeRequested(); });
        return;
    }
    const int before = m_pages->pageCount();
    const int laidOut = m_pages->update(*project, loadOutputChordDisplay());
    // The page count is compared as well, since the book can become shorter without any song being
    // laid out. When neither test holds, a tick of the timer causes no repaint.
    if (laidOut > 0 || before != m_pages->pageCount()) {
        placePages();
        m_area->viewport()->update();
    }
}

void frmBookView::scaleChosen()
{
    s_scale = scale();
    placePages();
    m_area->viewport()->update();
}

// Moves along the entries of the scale box and stops at either end: index 1 with -3 steps gives 0.
// A new entry reaches scaleChosen() through the box's signal, and an unchanged one does nothing.
void frmBookView::zoomBy(int steps)
{
    const int index = std::clamp(cmbScale->currentIndex() + steps, 0, cmbScale->count() - 1);
    cmbScale->setCurrentIndex(index);
}

void frmBookView::placePages()
{
    // The page the view was showing stays at the top across a change of scale.
    QScrollBar* v = m_area->verticalScrollBar();
    // Taken from the old geometry, before it is replaced. With pages of 500 and a gap of 10, a
    // scroll value of 1275 is 2.5 pages down; once pages are 1000 high, that becomes 2.5 * 1010 =
    // 2525.
    const int pitch = m_geometry.pageHeight + m_geometry.gap;
    const double position = pitch > 0 ? double(v->value()) / pitch : 0;
    m_geometry =
        bookViewGeometry(m_pages->pageCount(), m_pages->pageWidth(), m_pages->pageHeight(), scale(),
                         m_surface->twipsPerPixelX(), m_surface->twipsPerPixelY());
    const QSize room = m_area->viewport()->size();
    // The range must be set before the value, which the scroll bar would otherwise limit to the
    // old range.
    v->setRange(0, std::max(0, m_geometry.contentHeight - room.height()));
    v->setPageStep(room.height());
    v->setSingleStep(std::max(1, m_geometry.pageHeight / 20));
    v->setValue(int(position * (m_geometry.pageHeight + m_geometry.gap)));
    QScrollBar* h = m_area->horizontalScrollBar();
    h->setRange(0, std::max(0, m_geometry.contentWidth - room.width()));
    h->setPageStep(room.width());
    h->setSingleStep(std::max(1, m_geometry.pageWidth / 20));
    const int count = m_pages->pageCount();
    lblPages->setText(count == 1 ? tr("1 page") : tr("%1 pages").arg(count));
}

// Keeps one book view per area. An existing view is brought forward and refreshed, and it goes on
// using the callback it was created with, not the one passed now. Returns null without an area.
frmBookView* showBookViewCommand(QMdiArea* area, std::function<SbProject*()> project,
                                 UserInteraction& ui)
{
    if (!area)
        return nullptr;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* view = qobject_cast<frmBookView*>(w->widget())) {
            w->showMaximized();
            area->setActiveSubWindow(w);
            view->refresh();
            return view;
        }
    auto* view = new frmBookView(std::move(project), ui);
    QMdiSubWindow* frame = area->addSubWindow(view);
    // Closing the frame deletes it together with the view, so the returned pointer is good until
    // then.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(view, &frmBookView::closeRequested, frame, &QMdiSubWindow::close);
    frame->showMaximized();
    area->setActiveSubWindow(frame);
    return view;
}
