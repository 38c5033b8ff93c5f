/*
 * Lets the user rearrange the songs of a project in a modal dialog and writes the result back on
 * Ok. The titles are read once into a list that stays in project order, and a separate permutation
 * says which title stands in each row. Moves and sorts change the permutation and then redraw the
 * title column from it. The project itself is not touched until commit, so Cancel has nothing to
 * undo.
 */
#include "output/ui/frmContents.h"

#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/frmHelp.h"
#include "model/SbProject.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The theme's picture when it has one, else the style's arrow in the same direction,
// so the buttons never stand as bare text.
QAction* orderAction(QToolBar* bar, const char* name, const QString& text, const char* icon,
                     QStyle::StandardPixmap fallback, const QKeySequence& key)
{
    QAction* action = bar->addAction(
        QIcon::fromTheme(QLatin1String(icon), bar->style()->standardIcon(fallback)), text);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(text);
    action->setShortcut(key);
    return action;
}

} // namespace

frmContents::frmContents(SbProject& project, UserInteraction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_project(project), m_ui(ui)
{
    setObjectName(QStringLiteral("frmContents"));
    setWindowTitle(tr("Songbook contents"));

    lstSongs = new QTableWidget(this);
    lstSongs->setObjectName(QStringLiteral("lstSongs"));
    lstSongs->setAccessibleName(tr("Songs in book order"));
    lstSongs->setColumnCount(2);
    lstSongs->setHorizontalHeaderLabels({tr("No."), tr("Title")});
    lstSongs->verticalHeader()->hide();
    // Rows one line of text high: the style's default row is nearly twice that, and
    // the fixed-size dialog then showed only a handful of titles.
    lstSongs->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The title column takes whatever width the number column, sized to its contents, leaves over.
    lstSongs->horizontalHeader()->setStretchLastSection(true);
    lstSongs->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstSongs->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstSongs->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSongs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstSongs->setWordWrap(false);
    // With a font 16 pixels high a row is 22 pixels, so the grid is at least 330 pixels high. The
    // header row comes out of that, so slightly fewer than 15 titles show.
    lstSongs->setMinimumSize(fontMetrics().averageCharWidth() * 48,
                             (fontMetrics().height() + 6) * 15);

    tlbOrder = new QToolBar(this);
    tlbOrder->setObjectName(QStringLiteral("tlbOrder"));
    tlbOrder->setOrientation(Qt::Vertical);
    // Text beside the picture: the commands read plainly whether or not the icon theme
    // has arrows and sort pictures.
    tlbOrder->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Alt is part of the shortcut because the plain arrow keys already move the selection in the
    // grid.
    connect(orderAction(tlbOrder, "Up", tr("Move up"), "go-up", QStyle::SP_ArrowUp,
                        Qt::ALT | Qt::Key_Up),
            &QAction::triggered, this, &frmContents::moveUp);
    connect(orderAction(tlbOrder, "Down", tr("Move down"), "go-down", QStyle::SP_ArrowDown,
                        Qt::ALT | Qt::Key_Down),
            &QAction::triggered, this, &frmContents::moveDown);
    connect(orderAction(tlbOrder, "SortAscending", tr("Sort ascending"), "view-sort-ascending",
                        QStyle::SP_ArrowUp, {}),
            &QAction::triggered, this, [this] { sort(true); });
    connect(orderAction(tlbOrder, "SortDescending", tr("Sort descending"), "view-sort-descending",
                        QStyle::SP_ArrowDown, {}),
            &QAction::triggered, this, [this] { sort(false); });

    auto* cmdOk = new QPushButton(tr("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    auto* cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without auto-default, Enter still means Ok while the focus is on this button.
    cmdCancel->setAutoDefault(false);
    auto* cmdHelp = new QPushButton(tr("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(lstSongs, 1);
    top->addWidget(tlbOrder);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, &frmContents::commit);
    connect(cmdCancel, &QPushButton::clicked, this, &frmContents::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpTopic(this, HelpContext::SongOrder, m_ui); });
    // The row the user clicks or reaches by keyboard becomes the one the move commands act on. Qt
    // reports -1 when no cell is current; the last real row is kept then.
    connect(lstSongs, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            m_current = row;
    });

    // Filled once: refilling whenever the dialog becomes active again (after the help
    // window, say) would throw away the moves made so far.
    fill();
}

bool frmContents::run(QWidget* parent, SbProject& project, UserInteraction& ui,
                      const DialogRunner& run)
{
    frmContents dialog(project, ui, parent);
    // True also when the user pressed Ok without moving anything, since commit accepts either way.
    return runModal(run, dialog) == QDialog::Accepted;
}

void frmContents::fill()
{
    m_titles.clear();
    for (const SongPtr& song : m_project.Songs())
        m_titles << song->Title();
    // Row n starts out showing title n; the entries are indexes into m_titles, not song numbers.
    m_order = songorder::identity(int(m_titles.size()));
    m_current = 0;
    lstSongs->setRowCount(int(m_titles.size()));
    for (int row = 0; row < lstSongs->rowCount(); ++row) {
        // The numbers never move: they are the positions the titles will take.
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lstSongs->setItem(row, 0, number);
        // Each title cell needs its item now, because showOrder sets the text through item(row, 1)
        // without a null check.
        lstSongs->setItem(row, 1, new QTableWidgetItem);
    }
    showOrder();
}

void frmContents::showOrder()
{
    lstSongs->setUpdatesEnabled(false);
    // With titles A, B, C and the order 0, 2, 1 the rows read A, C, B.
    for (int row = 0; row < int(m_order.size()); ++row)
        lstSongs->item(row, 1)->setText(m_titles.at(m_order[size_t(row)]));
    // In an empty book m_current is still 0 but there is no row 0 to select or scroll to.
    if (!m_order.empty()) {
        lstSongs->setCurrentCell(m_current, 1);
        lstSongs->selectRow(m_current);
        lstSongs->scrollToItem(lstSongs->item(m_current, 1));
    }
    lstSongs->setUpdatesEnabled(true);
}

// Read from the grid, so moves not yet committed are included.
QStringList frmContents::shownTitles() const
{
    QStringList titles;
    for (int row = 0; row < lstSongs->rowCount(); ++row)
        titles << lstSongs->item(row, 1)->text();
    return titles;
}

void frmContents::moveUp()
{
    // A move that reports no change leaves the grid as it is.
    if (songorder::moveUp(m_order, m_current))
        showOrder();
}

void frmContents::moveDown()
{
    if (songorder::moveDown(m_order, m_current))
        showOrder();
}

void frmContents::sort(bool ascending)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // m_current is not passed on, so the same row stays selected after a sort, whichever song now
    // stands there.
    songorder::sortByTitle(m_order, m_titles, ascending);
    showOrder();
    QApplication::restoreOverrideCursor();
}

void frmContents::commit()
{
    // The order refers to song positions as they were when fill ran, so the project's song list
    // must not change while the dialog is open. It is applied before accept, so the project is
    // already updated when run returns true.
    songorder::apply(m_project, m_order);
    accept();
}
