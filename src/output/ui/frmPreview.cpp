#include "frmPreview.h"

#include "ChordDisplayControls.h"
#include "PdfExport.h"
#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/HelpKey.h"
#include "base/ui/frmHelp.h"
#include "frmPrintProgress.h"
#include "model/SbProject.h"
#include "output/OutputChordDisplay.h"
#include "output/PainterSurface.h"
#include "output/PrintJob.h"
#include "output/RenderSong.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// The scale survives closing and reopening the preview within one run.
float s_scale = 0;
// Pages stand half an inch apart in the preview (PreviewGeometry.h).
constexpr float kPreviewPageGap = 720;

QAction* toolButton(QToolBar* bar, const char* key, const QString& text, const QString& tip)
{
    QAction* a = bar->addAction(text);
    a->setObjectName(QLatin1String(key));
    a->setToolTip(tip);
    return a;
}
} // namespace

frmPreview::frmPreview(std::function<SbProject*()> projectSource, UserInteraction& ui,
                       QWidget* parent)
    : QWidget(parent), m_project(std::move(projectSource)), m_ui(ui),
      m_surface(std::make_unique<PainterSurface>(this))
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(tr("Preview"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);

    Tools = new QToolBar(this);
    Tools->setObjectName(QStringLiteral("Tools"));
    // The pages are painted on this window, under its children: the tool bar
    // paints its own background so that a scrolled page does not show through.
    Tools->setAutoFillBackground(true);
    m_refresh = toolButton(Tools, "Refresh", tr("Refresh"), tr("Lay the song out again"));
    m_edit = toolButton(Tools, "Edit", tr("Edit"), tr("Return to editing"));
    m_print = toolButton(Tools, "Print", tr("Print"), tr("Print the songbook"));
    m_overhead = toolButton(Tools, "Overhead", tr("Overhead"), tr("Show the song without chords"));
    m_overhead->setCheckable(true);
    m_export = toolButton(Tools, "ExportPdf", tr("Export to PDF..."),
                          tr("Save this song as a PDF document"));
    Tools->addSeparator();
    cmbScale = new QComboBox(Tools);
    cmbScale->setObjectName(QStringLiteral("cmbScale"));
    cmbScale->setAccessibleName(tr("Scale"));
    cmbScale->addItems(previewScaleTexts());
    cmbScale->installEventFilter(this);
    cmbScale->setCurrentText(s_scale > 0 ? previewScaleText(s_scale) : defaultPreviewScaleText());
    Tools->addWidget(cmbScale);
    cmbSong = new QComboBox(Tools);
    cmbSong->setObjectName(QStringLiteral("cmbSong"));
    cmbSong->setAccessibleName(tr("Song shown"));
    cmbSong->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbSong->setMinimumContentsLength(24);
    Tools->addWidget(cmbSong);
    m_help = toolButton(Tools, "Help", tr("Help"), tr("Help on the preview"));
    // The chord display: changing it lays the song out again and is kept for the
    // print dialog and PDF export. It has a bar of its own under the tool bar, so
    // that neither hides the other's controls on a narrow window.
    ChordBar = new QToolBar(this);
    ChordBar->setObjectName(QStringLiteral("ChordBar"));
    ChordBar->setAutoFillBackground(true);
    ctlChords = new ChordDisplayControls(true, ChordBar);
    ctlChords->setValue(loadOutputChordDisplay());
    ChordBar->addWidget(ctlChords);
    connect(ctlChords, &ChordDisplayControls::changed, this, [this] {
        saveOutputChordDisplay(ctlChords->value());
        if (m_ready)
            Redraw(true);
    });

    vscPreview = new QScrollBar(Qt::Vertical, this);
    vscPreview->setObjectName(QStringLiteral("vscPreview"));
    hscPreview = new QScrollBar(Qt::Horizontal, this);
    hscPreview->setObjectName(QStringLiteral("hscPreview"));
    for (QScrollBar* bar : {vscPreview, hscPreview}) {
        bar->setRange(0, 0);
        // The focus stays on the scale list, where the keyboard is useful.
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            Redraw(false);
            cmbScale->setFocus();
        });
    }
    lblCorner = new QLabel(this);
    lblCorner->setObjectName(QStringLiteral("lblCorner"));
    lblCorner->setAutoFillBackground(true);

    connect(m_refresh, &QAction::triggered, this, [this] { Redraw(true); });
    connect(m_edit, &QAction::triggered, this, [this] {
        window()->raise();
        window()->activateWindow();
        if (Song)
            Q_EMIT editRequested(Song);
    });
    printCommand = [this](QWidget* parent, const SbProject& p, const PrintPreset& preset) {
        runPrintCommand(parent, p, m_ui, runDialog, preset);
    };
    printSetListCommand = [this](QWidget* parent, const SbProject& p, const SetList& list) {
        runSetListPrintCommand(parent, p, list, m_ui, runDialog);
    };
    connect(m_print, &QAction::triggered, this, [this] {
        SbProject* p = project();
        if (p && m_setList && printSetListCommand)
            printSetListCommand(this, *p, *m_setList);
        else if (p && printCommand)
            printCommand(this, *p, PrintPreset{Song ? Song->Title() : QString(), fOverhead});
    });
    connect(m_overhead, &QAction::toggled, this, &frmPreview::overheadToggled);
    connect(m_export, &QAction::triggered, this, &frmPreview::exportPdf);
    connect(m_help, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, HelpContext::Preview, m_ui); });
    setHelpKey(this, m_help);
    connect(cmbScale, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmPreview::scaleChosen);
    connect(cmbSong, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmPreview::songChosen);
}

frmPreview::~frmPreview() = default;

float frmPreview::scale() const
{
    return parsePreviewScale(cmbScale->currentText()).value_or(0.75f);
}

float frmPreview::pagePitch() const
{
    return m_layout.pageHeight + kPreviewPageGap;
}

SbProject* frmPreview::project()
{
    SbProject* p = m_project ? m_project() : nullptr;
    if (p && m_setList) {
        // Entries of songs deleted meanwhile go, as they went from the book's list.
        const auto& songs = p->Songs();
        auto& entries = m_setList->entries;
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&songs](const SetListEntry& e) {
                                         return std::find(songs.begin(), songs.end(), e.song) ==
                                                songs.end();
                                     }),
                      entries.end());
        if (!entries.empty())
            return p;
    } else if (p && Song) {
        const auto& songs = p->Songs();
        if (std::find(songs.begin(), songs.end(), Song) != songs.end())
            return p;
    }
    if (p && !Song && !m_setList)
        return p;
    // The song is no longer in an open project: nothing left to preview.
    QTimer::singleShot(0, this, [this] { Q_EMIT closeRequested(); });
    return nullptr;
}

void frmPreview::FillPreviewList()
{
    SbProject* p = project();
    if (!p)
        return;
    if (m_setList) {
        fillSetListEntries();
        return;
    }
    const QSignalBlocker block(cmbSong);
    cmbSong->clear();
    cmbSong->addItems(sortedSongTitles(*p));
    if (Song) {
        cmbSong->setCurrentIndex(cmbSong->findText(Song->Title()));
        setWindowTitle(tr("%1 - Cantorelle Preview").arg(Song->Title()));
    }
}

void frmPreview::fillSetListEntries()
{
    const QSignalBlocker block(cmbSong);
    cmbSong->clear();
    int n = 0;
    for (const SetListEntry& e : m_setList->entries)
        cmbSong->addItem(QStringLiteral("%1. %2").arg(++n).arg(setlist::describe(e)));
    cmbSong->setCurrentIndex(0);
    setWindowTitle(m_setList->name + tr(" - Cantorelle Preview"));
}

void frmPreview::showSetList(const SetList& list)
{
    m_setList = list;
    Song = list.entries.empty() ? nullptr : list.entries.front().song;
    m_overhead->setToolTip(tr("Show the songs without chords"));
    m_export->setToolTip(tr("Save this set list as a PDF document"));
    // The entries carry their own transposition and capo.
    ChordDisplay display = ctlChords->value();
    display.transpose = 0;
    display.capo = ChordDisplay::SongCapo;
    {
        const QSignalBlocker block(ctlChords);
        ctlChords->setValue(display);
    }
    if (!m_activated)
        return;
    FillPreviewList();
    Redraw(true);
}

void frmPreview::showSong(const SongPtr& song)
{
    m_setList.reset();
    m_entryLayouts.clear();
    m_firstPages.clear();
    m_overhead->setToolTip(tr("Show the song without chords"));
    m_export->setToolTip(tr("Save this song as a PDF document"));
    Song = song;
    if (!m_activated)
        return;
    FillPreviewList();
    Redraw(true);
}

void frmPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    if ((before ^ now) & Qt::WindowActive)
                        activeChanged(now & Qt::WindowActive);
                });
    FillPreviewList();
    placeScrollBars();
    // The keyboard changes the scale, as the scroll bars pass the focus there too.
    cmbScale->setFocus();
    // The window is painted before a long layout.
    QTimer::singleShot(0, this, [this] { Redraw(true); });
}

bool frmPreview::event(QEvent* event)
{
    // The frame's activation reaches its children as these two events; it counts
    // for the child window that is active in the frame.
    const QEvent::Type type = event->type();
    if (m_activated && (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate)) {
        auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (!frame || !frame->mdiArea() || frame->mdiArea()->currentSubWindow() == frame)
            activeChanged(type == QEvent::WindowActivate);
    }
    return QWidget::event(event);
}

void frmPreview::activeChanged(bool active)
{
    if (!active) {
        m_left = true;
        return;
    }
    if (!m_left || m_relayoutQueued)
        return;
    m_relayoutQueued = true;
    // After the activation has been painted, as on the first showing.
    QTimer::singleShot(0, this, [this] {
        m_relayoutQueued = false;
        if (m_left && m_ready)
            Redraw(true);
    });
}

void frmPreview::songChosen(int index)
{
    SbProject* p = project();
    if (index < 0 || !p)
        return;
    if (m_setList) {
        // The entry's first page to the top of the window.
        if (size_t(index) < m_firstPages.size())
            vscPreview->setValue(int(
                std::lround(float(m_firstPages[size_t(index)]) * pagePitch() * scale() / 1440)));
        return;
    }
    if (SongPtr s = p->Song(cmbSong->itemText(index)))
        Song = s;
    setWindowTitle(tr("%1 - Cantorelle Preview").arg(cmbSong->itemText(index)));
    if (m_ready) {
        cmbSong->repaint();
        QCoreApplication::processEvents();
        Redraw(true);
    }
}

void frmPreview::scaleChosen(int)
{
    s_scale = scale();
    if (m_ready) {
        cmbScale->repaint();
        QCoreApplication::processEvents();
        Redraw(false);
    }
}

void frmPreview::overheadToggled(bool on)
{
    fOverhead = on;
    Redraw(true);
}

PreviewViewport frmPreview::viewport() const
{
    const float px = m_surface->twipsPerPixelX();
    const float py = m_surface->twipsPerPixelY();
    return {float(width()) * px, float(height()) * py, float(barsHeight()) * py,
            float(hscPreview->height()) * py, float(vscPreview->width()) * px};
}

int frmPreview::barsHeight() const
{
    return Tools->height() + ChordBar->height();
}

void frmPreview::placeScrollBars()
{
    const int barW = vscPreview->sizeHint().width();
    const int barH = hscPreview->sizeHint().height();
    Tools->setGeometry(0, 0, width(), Tools->sizeHint().height());
    ChordBar->setGeometry(0, Tools->height(), width(), ChordBar->sizeHint().height());
    const int top = barsHeight();
    vscPreview->setGeometry(width() - barW, top, barW, std::max(0, height() - top - barH));
    hscPreview->setGeometry(0, height() - barH, std::max(0, width() - barW), barH);
    lblCorner->setGeometry(width() - barW, height() - barH, barW, barH);
}

void frmPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeScrollBars();
    if (m_activated && m_ready)
        Redraw(false);
}

void frmPreview::Redraw(bool newLayout)
{
    m_ready = true;
    SbProject* p = project();
    if (!Song || !p)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (newLayout) {
        layOut();
        // After the layout: a message it showed took the activation away and gave
        // it back, which must not lay the song out again.
        m_left = false;
        ++m_layoutCount;
    }
    const float s = scale();
    // The bars are read before their ranges change, as the user left them.
    m_geometry = previewGeometry(m_pageCount, s, viewport(), vscPreview->value(),
                                 hscPreview->value(), m_layout.pageWidth, m_layout.pageHeight);
    auto setAxis = [](QScrollBar* bar, const PreviewScrollAxis& axis) {
        const QSignalBlocker block(bar);
        bar->setRange(0, axis.maximum);
        bar->setPageStep(axis.largeStep);
        bar->setSingleStep(axis.smallStep);
    };
    setAxis(vscPreview, m_geometry.vertical);
    setAxis(hscPreview, m_geometry.horizontal);
    update();
    QApplication::restoreOverrideCursor();
}

void frmPreview::layOut()
{
    SbProject* p = project();
    if (!p)
        return;
    if (!m_setList) {
        m_layout = LayoutSong(*p, *Song, *m_surface, fOverhead, ctlChords->value());
        if (!m_layout.ok())
            m_ui.message(m_layout.error, UserInteraction::Icon::Warning);
        m_pageCount = m_layout.lastPage + 1;
        return;
    }
    // One layout per entry, each entry's pages after the last page of the one before.
    m_entryLayouts.clear();
    m_firstPages.clear();
    m_pageCount = 0;
    for (const BookEntry& e : entriesOf(*m_setList)) {
        m_firstPages.push_back(m_pageCount);
        m_entryLayouts.push_back(
            LayoutSong(*p, *e.song, *m_surface, fOverhead, entryDisplay(ctlChords->value(), e)));
        if (!m_entryLayouts.back().ok())
            m_ui.message(m_entryLayouts.back().error, UserInteraction::Icon::Warning);
        m_pageCount += m_entryLayouts.back().lastPage + 1;
    }
    if (!m_entryLayouts.empty())
        m_layout = m_entryLayouts.front();
}

void frmPreview::paintEvent(QPaintEvent*)
{
    {
        QPainter workspace(this);
        workspace.fillRect(rect(), palette().brush(QPalette::Dark));
    }
    // The project is checked on every paint: a preview left open must never draw
    // from a project that has been closed.
    SbProject* p = m_ready && Song ? project() : nullptr;
    if (!p)
        return;
    const auto draw = [&](const SongLayout& layout, int firstPage) {
        RenderPlacement placement;
        placement.printer = false;
        placement.horizontalOffset = m_geometry.horizontalOffset;
        placement.verticalOffset =
            m_geometry.verticalOffset + float(firstPage) * pagePitch() * scale();
        placement.scale = scale();
        // No message box from a paint event; a screen that cannot be drawn on shows
        // nothing.
        (void)RenderSong(layout, *p, *m_surface, placement);
    };
    if (m_setList) {
        // Only the entries whose pages reach into the window.
        const float pageHeight = pagePitch() * scale() / m_surface->twipsPerPixelY();
        const float top = m_geometry.verticalOffset / m_surface->twipsPerPixelY();
        for (size_t i = 0; i < m_entryLayouts.size(); ++i) {
            const float from = top + float(m_firstPages[i]) * pageHeight;
            const float to = from + float(m_entryLayouts[i].lastPage + 1) * pageHeight;
            if (to >= 0 && from <= float(height()))
                draw(m_entryLayouts[i], m_firstPages[i]);
        }
    } else {
        draw(m_layout, 0);
    }
    m_surface->finish();
}

void frmPreview::wheelEvent(QWheelEvent* event)
{
    // With Ctrl the wheel zooms, one scale of the list per notch: away from the user
    // larger, towards smaller.
    if (event->modifiers() & Qt::ControlModifier) {
        m_zoomDelta += event->angleDelta().y();
        const int notches = m_zoomDelta / QWheelEvent::DefaultDeltasPerStep;
        m_zoomDelta -= notches * QWheelEvent::DefaultDeltasPerStep;
        const int index = qBound(0, cmbScale->currentIndex() + notches, cmbScale->count() - 1);
        if (index != cmbScale->currentIndex())
            cmbScale->setCurrentIndex(index);
        event->accept();
        return;
    }
    // The wheel scrolls the pages as it would any document; with Shift, sideways.
    QScrollBar* bar = event->modifiers() & Qt::ShiftModifier ? hscPreview : vscPreview;
    QCoreApplication::sendEvent(bar, event);
}

bool frmPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The focus rests on the scale list; Page Up and Page Down page through the
    // song as in any document, while the arrow keys still change the scale.
    if (watched == cmbScale && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(vscPreview, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmPreview::exportPdf()
{
    SbProject* p = project();
    if (p && m_setList)
        exportSetListPdfCommand(this, *p, *m_setList, m_ui);
    else if (p && Song)
        exportSongPdfCommand(this, *p, Song, fOverhead, m_ui);
}
