/*
 * Builds the side pane of a songbook: a tree of songs, layouts and set lists above a chord grid,
 * with a splitter between them and a clickable heading over each. Every tree node carries a key
 * from which its kind and title are read back, so selection, renaming, sorting and deletion work
 * on keys rather than on the visible text. The pane asks for the open project through a function
 * each time, changes it directly only for renames and chord edits, and passes other requests on as
 * signals. ShowProject has to fill the tree before single nodes can be added, removed or given new
 * images.
 */
#include "ProjectPane.h"

#include "AppIcons.h"
#include "base/Settings.h"
#include "base/Units.h"
#include "base/UserInteraction.h"
#include "chords/ui/ChordLayout.h"
#include "model/SbProject.h"
#include "shell/DroppedFiles.h"
#include "shell/ProjectTree.h"
#include "shell/WindowArrangement.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pt = projecttree;

namespace {

// The node's key is kept in column 0 under this role. It holds the title as well as the kind, so a
// rename must replace it together with the text.
constexpr int KeyRole = Qt::UserRole;
// 720 twips: the least room the tree and the grid each keep.
constexpr int kMinPartTwips = 720;

// Label edits are checked by the pane before the node's text changes, so a refused
// name never shows, not even for a moment.
class LabelDelegate : public QStyledItemDelegate
{
public:
    // The tree is the QObject parent and so deletes the delegate; setItemDelegate alone takes no
    // ownership.
    LabelDelegate(ProjectPane* pane, QTreeWidget* tree)
        : QStyledItemDelegate(tree), m_pane(pane), m_tree(tree)
    {
    }
    // The base class is deliberately not called: it would write the typed text straight into the
    // model. labelEdited sets the text itself once the name is accepted.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const QString text = editor->property("text").toString();
        if (QTreeWidgetItem* item = m_tree->itemFromIndex(index))
            m_pane->labelEdited(item, text);
    }

private:
    ProjectPane* m_pane;
    QTreeWidget* m_tree;
};

// QTreeWidget::itemFromIndex is protected; the delegate needs it.
class ProjectTreeWidget : public QTreeWidget
{
public:
    using QTreeWidget::itemFromIndex;
    using QTreeWidget::QTreeWidget;

    // Ends a label edit in progress as Enter would, so the typed name is applied.
    void commitOpenEditor()
    {
        // Without an open editor there is nothing to commit, so callers may call this at any time.
        if (state() != EditingState)
            return;
        // indexWidget also returns the editor that is open on an index, and the label being edited
        // is the current one.
        if (QWidget* editor = indexWidget(currentIndex())) {
            // commitData leads through the delegate to ProjectPane::labelEdited, and has to come
            // before closeEditor, which drops whatever is still uncommitted.
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

} // namespace

// Plain text keeps a title that contains markup characters readable as typed. The ignored width
// lets the pane become narrower than its title, which shownText then shortens.
CaptionBar::CaptionBar(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMinimumWidth(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setActive(false);
}

// Colours are taken from the application palette on each call and written into the style sheet,
// which also carries the padding that contentsRect leaves out of the text's room.
void CaptionBar::setActive(bool active)
{
    // The desktop's title-bar colours: the selection colours while the part has the
    // focus, a muted grey with dark text otherwise.
    const QPalette pal = QApplication::palette();
    const QColor back = active ? pal.color(QPalette::Active, QPalette::Highlight)
                               : pal.color(QPalette::Active, QPalette::Midlight);
    const QColor text = active ? pal.color(QPalette::Active, QPalette::HighlightedText)
                               : pal.color(QPalette::Active, QPalette::WindowText);
    setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; font-weight: bold; "
                                 "padding: 2px 4px; }")
                      .arg(back.name(), text.name()));
    m_active = active;
}

// The text as it fits the present width; it equals text() exactly when nothing is cut, which is
// how the tool tip decides whether it is needed.
QString CaptionBar::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    // The style sheet draws the background and padding; the text is drawn here so
    // that a long layout title ends in an ellipsis instead of being cut mid-letter.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

// The tip appears only for a shortened title. Returning true keeps QLabel from handling the same
// event again.
bool CaptionBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (shownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}

// The base class is left out because QWidget's default passes a double-click on to
// mousePressEvent, which would emit clicked a second time. A double-click thus gives one clicked,
// then one doubleClicked.
void CaptionBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

// The project is handed over as a function because it can be opened, closed or replaced during the
// pane's life; its result may be null and is tested at each use. The references to ui and settings
// must outlive the pane.
ProjectPane::ProjectPane(std::function<SbProject*()> project, UserInteraction& ui,
                         Settings& settings, QWidget* parent)
    : QWidget(parent), m_project(std::move(project)), m_ui(ui), m_settings(settings)
{
    setObjectName(QStringLiteral("pctProject"));
    buildControls();
    connect(qApp, &QApplication::focusChanged, this, &ProjectPane::focusChanged);
}

// Creates both halves and wires them up. The two parts start without a parent and get one when the
// splitter takes them, so they must both be added to it.
void ProjectPane::buildControls()
{
    auto* treePart = new QWidget;
    lblProject = new CaptionBar(treePart);
    lblProject->setObjectName(QStringLiteral("lblProject"));
    Toolbar3 = new QToolBar(treePart);
    Toolbar3->setObjectName(QStringLiteral("Toolbar3"));
    Toolbar3->setIconSize(QSize(12, 12));
    QAction* x = Toolbar3->addAction(
        appIcon(QStringLiteral("window-close"), QStringLiteral("close")), tr("Close project"));
    x->setObjectName(QStringLiteral("X"));
    connect(x, &QAction::triggered, this, &ProjectPane::closeRequested);

    auto* tree = new ProjectTreeWidget(treePart);
    // The member has the base type, but the object is a ProjectTreeWidget; commitLabelEdit casts
    // back to that type and depends on it.
    tvwProject = tree;
    tvwProject->setObjectName(QStringLiteral("tvwProject"));
    tvwProject->setAccessibleName(tr("Songbook contents"));
    tvwProject->setHeaderHidden(true);
    tvwProject->setColumnCount(1);
    tvwProject->setUniformRowHeights(true);
    // Only the edit key starts a label edit, which leaves the double-click free to open a song or
    // set list.
    tvwProject->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tvwProject->setContextMenuPolicy(Qt::CustomContextMenu);
    tvwProject->setItemDelegate(new LabelDelegate(this, tvwProject));
    connect(tvwProject, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { currentChanged(item); });
    // Double-click, or Enter for keyboard users.
    connect(tvwProject, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString key = item->data(0, KeyRole).toString();
        if (nodeKindOfKey(key) == NodeKind::Song)
            Q_EMIT openSongRequested(pt::titleOfKey(key));
        else if (nodeKindOfKey(key) == NodeKind::SetList)
            Q_EMIT editSetListRequested(pt::titleOfKey(key));
    });
    connect(tvwProject, &QTreeWidget::customContextMenuRequested, this,
            &ProjectPane::showContextMenu);
    // Drag and tool tip events of a scroll area arrive at its viewport, so the filter belongs
    // there and not on the tree.
    tvwProject->viewport()->installEventFilter(this);
    // Song files dropped on the tree are imported; a songbook dropped there goes on
    // to the main window, which opens it.
    tvwProject->viewport()->setAcceptDrops(true);
    // Delete on a node asks to delete it, as the menu's Delete... does. Only the tree
    // itself takes the key: in the label editor it deletes characters.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, tvwProject);
    deleteKey->setContext(Qt::WidgetShortcut);
    // A set list has its own signal and then leaves by the kind test below. For the others the
    // argument is true for a song and false for a layout.
    connect(deleteKey, &QShortcut::activated, this, [this] {
        const NodeKind kind = selectedKind();
        if (kind == NodeKind::SetList)
            Q_EMIT deleteSetListRequested();
        if (kind != NodeKind::Song && kind != NodeKind::Layout)
            return;
        // The flag is set only while the signal is being delivered, so a receiver that reads it
        // must be connected directly; a queued one would find it false again.
        fTreePopup = true;
        Q_EMIT deleteRequested(kind == NodeKind::Song);
        fTreePopup = false;
    });
    // Keeps a group's folder image in step with its state. The project node also expands and
    // collapses, but the kind test leaves its image alone.
    auto setGroupImage = [](QTreeWidgetItem* item, bool open) {
        const NodeKind k = nodeKindOfKey(item->data(0, KeyRole).toString());
        if (k == NodeKind::SongsGroup || k == NodeKind::LayoutsGroup ||
            k == NodeKind::SetListsGroup)
            item->setIcon(0, bundledIcon(open ? QStringLiteral("open") : QStringLiteral("closed")));
    };
    connect(tvwProject, &QTreeWidget::itemExpanded, this,
            [setGroupImage](QTreeWidgetItem* i) { setGroupImage(i, true); });
    connect(tvwProject, &QTreeWidget::itemCollapsed, this,
            [setGroupImage](QTreeWidgetItem* i) { setGroupImage(i, false); });

    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->setSpacing(0);
    captionRow->addWidget(lblProject, 1);
    captionRow->addWidget(Toolbar3);
    auto* treeLayout = new QVBoxLayout(treePart);
    treeLayout->setContentsMargins(0, 2, 0, 0);
    treeLayout->setSpacing(0);
    treeLayout->addLayout(captionRow);
    treeLayout->addWidget(tvwProject, 1);

    auto* gridPart = new QWidget;
    lblLayout = new CaptionBar(gridPart);
    lblLayout->setObjectName(QStringLiteral("lblLayout"));
    CLayout = new ChordLayout(m_ui, gridPart);
    connect(CLayout, &ChordLayout::CaptionChange, lblLayout, &QLabel::setText);
    connect(CLayout, &ChordLayout::FocusChanged, lblLayout, &CaptionBar::setActive);
    // A chord typed into the grid changes the layout and so the project.
    connect(CLayout, &ChordLayout::LayoutEdited, this, [this] {
        // Marked before projectEdited goes out, so its receivers already find the project changed.
        if (SbProject* project = m_project())
            project->Changed = true;
        Q_EMIT projectEdited();
    });
    // The grid's notation: letters, numbers or numerals in the grid's key.
    cmbGridNotation = new QComboBox(gridPart);
    cmbGridNotation->setObjectName(QStringLiteral("cmbGridNotation"));
    cmbGridNotation->setAccessibleName(tr("Chord notation of the grid"));
    cmbGridNotation->setToolTip(tr("Show the grid's chords as letters, numbers or numerals"));
    cmbGridNotation->addItem(tr("Letters"), int(ChordNotation::Letters));
    cmbGridNotation->addItem(tr("Numbers"), int(ChordNotation::Nashville));
    cmbGridNotation->addItem(tr("Numerals"), int(ChordNotation::Roman));
    // Connected after the items are added, since the first addItem makes index 0 current and would
    // otherwise call setNotation during construction.
    connect(cmbGridNotation, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        CLayout->setNotation(ChordNotation(cmbGridNotation->currentData().toInt()));
    });
    auto* gridCaption = new QHBoxLayout;
    gridCaption->setContentsMargins(0, 0, 0, 0);
    gridCaption->setSpacing(2);
    gridCaption->addWidget(lblLayout, 1);
    gridCaption->addWidget(cmbGridNotation);
    auto* gridLayout = new QVBoxLayout(gridPart);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    gridLayout->addLayout(gridCaption);
    gridLayout->addWidget(CLayout, 1);

    // At 96 dpi a pixel is 15 twips, so each part keeps at least 720 / 15 = 48 pixels.
    const int minPart = kMinPartTwips / twipsPerPixel();
    treePart->setMinimumHeight(minPart);
    gridPart->setMinimumHeight(minPart);
    m_split = new QSplitter(Qt::Vertical, this);
    m_split->setObjectName(QStringLiteral("paneSplitter"));
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(treePart);
    m_split->addWidget(gridPart);
    // Stretch 0 against 1 gives extra height to the grid when the pane grows.
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    // Handle 1 is the bar between the two parts; QSplitter keeps handle 0 hidden.
    m_split->handle(1)->setObjectName(QStringLiteral("lblVSlide"));
    // splitterMoved comes from dragging the handle and not from setSizes, so the heights set by
    // fitSplitter never overwrite the stored setting.
    connect(m_split, &QSplitter::splitterMoved, this, &ProjectPane::storeVerticalSplitter);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_split);

    connect(lblProject, &CaptionBar::clicked, this, [this] { tvwProject->setFocus(); });
    connect(lblLayout, &CaptionBar::clicked, this, [this] { CLayout->setFocus(); });
    connect(lblProject, &CaptionBar::doubleClicked, this, &ProjectPane::giveTreeRoom);
    connect(lblLayout, &CaptionBar::doubleClicked, this, &ProjectPane::giveGridRoom);
}

// Whole twips per pixel, rounded down: 1440 / 96 = 15, and 1440 / 110 = 13. The lower limit of 1
// matters because callers divide by the result.
int ProjectPane::twipsPerPixel() const
{
    const int dpi = logicalDpiY() > 0 ? logicalDpiY() : units::PixelsPerInch;
    return std::max(1, units::TwipsPerInch / dpi);
}

// The setting is kept in twips so that it holds across screen resolutions: 3000 twips become 200
// pixels at 96 dpi.
void ProjectPane::applySplitterSettings()
{
    m_wantedTreeHeight = int(m_settings.VSCY) / twipsPerPixel();
    fitSplitter();
}

// Moves the splitter to the wanted tree height, limited to what fits now. The limited value is not
// written back to m_wantedTreeHeight, so a pane that shrinks and grows again returns to the height
// the user chose. A negative wanted height leaves the splitter alone.
void ProjectPane::fitSplitter()
{
    if (m_wantedTreeHeight < 0)
        return;
    // The tree takes the height last chosen as far as the pane allows; the whole
    // chord grid stays in view, also when the height was chosen on a taller screen.
    const int total = m_split->height() - m_split->handleWidth();
    const int leastTree = lblProject->sizeHint().height() + kMinPartTwips / twipsPerPixel();
    const int leastGrid = m_split->widget(1)->sizeHint().height();
    const int top =
        total > 0 ? windowarrangement::clampSplit(m_wantedTreeHeight, total, leastTree, leastGrid)
                  : m_wantedTreeHeight;
    // Sizes are set only when they differ, which avoids needless layout work on each resize.
    // Before the splitter has a height, the wanted value is passed on with 200 as a provisional
    // grid height; a later resize fits it properly.
    if (m_split->sizes().value(0) != top || total <= 0)
        m_split->setSizes({top, std::max(1, total > 0 ? total - top : 200)});
}

void ProjectPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitSplitter();
}

// Records a drag by the user in both places: the setting for later runs of applySplitterSettings,
// and the wanted height so that the next resize doesn't pull the handle back.
void ProjectPane::storeVerticalSplitter()
{
    m_settings.VSCY = float(m_split->sizes().value(0) * twipsPerPixel());
    m_wantedTreeHeight = m_split->sizes().value(0);
}

// Shrinks the grid to its heading plus the minimum part. The wanted height is read back from the
// splitter, which may have adjusted the request to the parts' minimum sizes. The setting VSCY is
// not touched, so the next applySplitterSettings returns to the stored height.
void ProjectPane::giveTreeRoom()
{
    const int total = m_split->height();
    const int grid = lblLayout->height() + kMinPartTwips / twipsPerPixel();
    m_split->setSizes({total - grid, grid});
    m_wantedTreeHeight = m_split->sizes().value(0);
}

// The counterpart of giveTreeRoom: the tree keeps its heading and the minimum part, and the grid
// gets the rest.
void ProjectPane::giveGridRoom()
{
    const int top = lblProject->geometry().bottom() + kMinPartTwips / twipsPerPixel();
    m_split->setSizes({top, m_split->height() - top});
    m_wantedTreeHeight = m_split->sizes().value(0);
}

// The returned item belongs to no tree yet; the caller must insert it, and its group or the tree
// then owns it. The three group nodes can't be renamed, while the project node and all entries
// can.
QTreeWidgetItem* ProjectPane::makeNode(const QString& key, const QString& text,
                                       const QString& image)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, KeyRole, key);
    item->setIcon(0, bundledIcon(image));
    const NodeKind kind = nodeKindOfKey(key);
    if (kind == NodeKind::SongsGroup || kind == NodeKind::LayoutsGroup ||
        kind == NodeKind::SetListsGroup)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    else
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

// Rebuilds the whole tree, so item pointers from before the call are no longer valid. With no
// project the old contents stay.
void ProjectPane::ShowProject()
{
    SbProject* project = m_project();
    if (!project)
        return;
    lblProject->setText(project->Title());
    // Painting is held back until the tree is complete, so it doesn't flicker or redraw for each
    // node.
    tvwProject->setUpdatesEnabled(false);
    tvwProject->clear();
    QTreeWidgetItem* root = makeNode(pt::projectKey(), project->Title(), QStringLiteral("project"));
    tvwProject->addTopLevelItem(root);
    auto addGroup = [&](const QString& key, const QString& text,
                        const std::vector<pt::Node>& nodes) {
        QTreeWidgetItem* group = makeNode(key, text, QStringLiteral("open"));
        QList<QTreeWidgetItem*> children;
        children.reserve(int(nodes.size()));
        for (const pt::Node& n : nodes)
            children.append(makeNode(n.key, n.text, n.image));
        group->addChildren(children);
        root->addChild(group);
        // An item can be expanded only once it is in a tree, which is why the root is added first
        // and each group is attached before this call.
        group->setExpanded(true);
    };
    addGroup(pt::songsKey(), tr("Songs"), pt::songNodes(*project));
    addGroup(pt::layoutsKey(), tr("Layouts"), pt::layoutNodes(*project));
    addGroup(pt::setListsKey(), tr("Set lists"), pt::setListNodes(*project));
    root->setExpanded(true);
    tvwProject->setUpdatesEnabled(true);
    applySplitterSettings();
    // Selecting the root runs currentChanged, which leaves the grid as it is because the root is
    // no layout.
    tvwProject->setCurrentItem(root);
    tvwProject->setFocus();
}

// A null layout is ignored, so the grid keeps the one it shows.
void ProjectPane::ShowLayout(const LayoutPtr& layout)
{
    // Setting the grid's layout gives it the grid's key and sets the heading.
    if (!layout)
        return;
    CLayout->setLayout(layout);
    CLayout->Refresh();
}

// May differ from the tree's selection: choosing a song or a group leaves the last layout in the
// grid.
LayoutPtr ProjectPane::shownLayout() const
{
    return CLayout->Layout();
}

QString ProjectPane::selectedKey() const
{
    const QTreeWidgetItem* item = tvwProject->currentItem();
    return item ? item->data(0, KeyRole).toString() : QString();
}

// The groups are children of the single top-level project node. In an empty tree that node is
// null, which childNode accepts and answers with null.
QTreeWidgetItem* ProjectPane::groupItem(const QString& key) const
{
    return childNode(tvwProject->topLevelItem(0), key);
}

QTreeWidgetItem* ProjectPane::childNode(QTreeWidgetItem* group, const QString& key) const
{
    if (!group)
        return nullptr;
    for (int i = 0; i < group->childCount(); ++i)
        if (group->child(i)->data(0, KeyRole).toString() == key)
            return group->child(i);
    return nullptr;
}

// Puts the node before the first child that doesn't sort below it, so the group must already be in
// textLess order. With A and C present, B stops at index 1 and lands between them.
void ProjectPane::insertSorted(QTreeWidgetItem* group, QTreeWidgetItem* node)
{
    int at = 0;
    while (at < group->childCount() && pt::textLess(group->child(at)->text(0), node->text(0)))
        ++at;
    group->insertChild(at, node);
}

// Does nothing while the tree has no such group, for example before the first ShowProject.
void ProjectPane::addNode(const QString& groupKey, const QString& key, const QString& title,
                          const QString& image, bool select)
{
    QTreeWidgetItem* group = groupItem(groupKey);
    if (!group)
        return;
    QTreeWidgetItem* node = makeNode(key, title, image);
    insertSorted(group, node);
    // This runs currentChanged at once, and that looks a layout up by title; a new layout must
    // therefore be in the project before its node is added with select.
    if (select)
        tvwProject->setCurrentItem(node);
}

void ProjectPane::addSongNode(const QString& title, bool select)
{
    addNode(pt::songsKey(), pt::songKey(title), title, QStringLiteral("song"), select);
}

void ProjectPane::addLayoutNode(const QString& title, bool select)
{
    addNode(pt::layoutsKey(), pt::layoutKey(title), title, QStringLiteral("layout"), select);
}

// Changes icons in place, so selection, expansion and an open label edit survive. Nodes that the
// tree doesn't hold are skipped, and set lists are not covered.
void ProjectPane::refreshNodeImages()
{
    SbProject* project = m_project();
    if (!project)
        return;
    auto apply = [this](const QString& groupKey, const std::vector<pt::Node>& nodes) {
        QTreeWidgetItem* group = groupItem(groupKey);
        for (const pt::Node& n : nodes)
            if (QTreeWidgetItem* item = childNode(group, n.key))
                item->setIcon(0, bundledIcon(n.image));
    };
    apply(pt::songsKey(), pt::songNodes(*project));
    apply(pt::layoutsKey(), pt::layoutNodes(*project));
}

// Deleting an item also takes it out of its group, and deleting null does nothing, so an unknown
// title is harmless.
void ProjectPane::removeSongNode(const QString& title)
{
    delete childNode(groupItem(pt::songsKey()), pt::songKey(title));
}

void ProjectPane::removeLayoutNode(const QString& title)
{
    delete childNode(groupItem(pt::layoutsKey()), pt::layoutKey(title));
}

// Replaces all set list nodes with the project's present ones. The node named by select becomes
// current; otherwise, if a set list was current, the group does, and a selection elsewhere in the
// tree is kept.
void ProjectPane::showSetLists(const QString& select)
{
    SbProject* project = m_project();
    QTreeWidgetItem* group = groupItem(pt::setListsKey());
    if (!project || !group)
        return;
    // Noted before the children are taken out, since removing the current item makes the tree
    // choose another.
    const bool wasSelected =
        tvwProject->currentItem() && tvwProject->currentItem()->parent() == group;
    const QString selectKey = select.isEmpty() ? QString() : pt::setListKey(select);
    qDeleteAll(group->takeChildren());
    QTreeWidgetItem* chosen = nullptr;
    for (const pt::Node& n : pt::setListNodes(*project)) {
        QTreeWidgetItem* node = makeNode(n.key, n.text, n.image);
        group->addChild(node);
        if (n.key == selectKey)
            chosen = node;
    }
    group->setExpanded(true);
    if (chosen)
        tvwProject->setCurrentItem(chosen);
    else if (wasSelected)
        tvwProject->setCurrentItem(group);
}

QString ProjectPane::selectedSetList() const
{
    const QString key = selectedKey();
    return nodeKindOfKey(key) == NodeKind::SetList ? pt::titleOfKey(key) : QString();
}

// The flag test keeps group nodes out, as makeNode cleared their editable flag.
void ProjectPane::editSelectedLabel()
{
    if (QTreeWidgetItem* item = tvwProject->currentItem())
        if (item->flags() & Qt::ItemIsEditable)
            tvwProject->editItem(item);
}

void ProjectPane::commitLabelEdit()
{
    static_cast<ProjectTreeWidget*>(tvwProject)->commitOpenEditor();
}

// Ends every label edit: the name is checked, applied to the project, and only then shown in the
// tree. A rejected name gives a message, any other outcome but Accepted ends silently, and in both
// cases the node keeps its old text.
void ProjectPane::labelEdited(QTreeWidgetItem* item, const QString& text)
{
    SbProject* project = m_project();
    if (!project || !item)
        return;
    const QString key = item->data(0, KeyRole).toString();
    const NodeKind kind = nodeKindOfKey(key);
    const QString current = item->text(0);
    const pt::RenameCheck check = pt::checkRename(*project, kind, current, text);
    if (check.outcome == pt::RenameOutcome::Rejected)
        m_ui.message(check.message, UserInteraction::Icon::Warning);
    if (check.outcome != pt::RenameOutcome::Accepted)
        return;
    // Entries are found by the title in their key, the project node by its shown text, as its key
    // isn't read for a title.
    pt::applyRename(*project, kind, kind == NodeKind::Project ? current : pt::titleOfKey(key),
                    text);
    Q_EMIT projectEdited();
    item->setText(0, text);
    if (kind == NodeKind::Song || kind == NodeKind::Layout || kind == NodeKind::SetList) {
        // The key must follow the new title at once: lookups, removal and the reselection below
        // all go by it. The local key still holds the old title, which layoutRenamed needs.
        item->setData(0, KeyRole,
                      kind == NodeKind::Song     ? pt::songKey(text)
                      : kind == NodeKind::Layout ? pt::layoutKey(text)
                                                 : pt::setListKey(text));
        // Keep the group sorted: take the node out and put it back in its place.
        QTreeWidgetItem* group = item->parent();
        const bool wasCurrent = tvwProject->currentItem() == item;
        // takeChild detaches the item without deleting it. If B in A, B, C becomes D, insertSorted
        // sees A, C and puts it at index 2. Taking it out loses the current item, hence
        // wasCurrent.
        group->takeChild(group->indexOfChild(item));
        insertSorted(group, item);
        if (wasCurrent)
            tvwProject->setCurrentItem(item);
    }
    if (kind == NodeKind::Layout) {
        // The heading is read from the grid rather than set to the new name, because the renamed
        // layout need not be the one shown.
        lblLayout->setText(CLayout->caption());
        Q_EMIT layoutRenamed(pt::titleOfKey(key), text);
    } else if (kind == NodeKind::Song)
        Q_EMIT songRenamed();
    else if (kind == NodeKind::Project)
        lblProject->setText(text);
}

// The menus are told of every change, also when the item is null because the tree was cleared.
// Only a layout node goes on to change the grid.
void ProjectPane::currentChanged(QTreeWidgetItem* item)
{
    Q_EMIT selectionChangedForMenus();
    if (!item)
        return;
    const QString key = item->data(0, KeyRole).toString();
    if (nodeKindOfKey(key) != NodeKind::Layout)
        return;
    if (SbProject* project = m_project())
        if (LayoutPtr layout = project->Layout(pt::titleOfKey(key)))
            ShowLayout(layout);
}

bool ProjectPane::eventFilter(QObject* watched, QEvent* event)
{
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
    if (watched == tvwProject->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = droppedfiles::localFiles(drop->mimeData());
        // Returning true after ignore keeps the tree's own drop handling out while leaving the
        // event refused, so that a parent widget can take it.
        if (!m_project() || !droppedfiles::areSongFiles(files)) {
            drop->ignore();
            return true;
        }
        // A copy action tells the source of the drag to keep its files.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Importing asks questions; the drag must be over first.
        if (event->type() == QEvent::Drop)
            QMetaObject::invokeMethod(
                this, [this, files] { Q_EMIT songFilesDropped(files); }, Qt::QueuedConnection);
        return true;
    }
    // The narrow pane cuts long titles ("Amazing Gr..."): the tip gives them whole.
    if (watched == tvwProject->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Over empty space the item is null and the empty rectangle gives a meaningless room, so
        // the test below asks for the item first.
        QTreeWidgetItem* item = tvwProject->itemAt(help->pos());
        const QRect shown = item ? tvwProject->visualItemRect(item) : QRect();
        const QSize icon = tvwProject->iconSize().isValid()
                               ? tvwProject->iconSize()
                               : QSize(style()->pixelMetric(QStyle::PM_SmallIconSize), 0);
        // The room the delegate leaves the text: the cell less its icon and margins.
        const int room =
            qMin(shown.right(), tvwProject->viewport()->width()) - shown.left() - icon.width() - 12;
        if (item && tvwProject->fontMetrics().horizontalAdvance(item->text(0)) > room)
            QToolTip::showText(help->globalPos(), item->text(0), tvwProject->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The menu follows the current node, not the position, which only says where to open it. The
// project node and the song and layout groups have no menu here. As with the Delete key,
// fTreePopup holds only while the signal is delivered.
void ProjectPane::showContextMenu(const QPoint& pos)
{
    const QPoint global = tvwProject->viewport()->mapToGlobal(pos);
    const NodeKind kind = selectedKind();
    fTreePopup = true;
    if (kind == NodeKind::Song)
        Q_EMIT songMenuRequested(global);
    else if (kind == NodeKind::Layout)
        Q_EMIT layoutMenuRequested(global);
    else if (kind == NodeKind::SetList || kind == NodeKind::SetListsGroup)
        Q_EMIT setListMenuRequested(global);
    fTreePopup = false;
}

void ProjectPane::focusChanged()
{
    // The grid reports its own focus (with its chord editor) through FocusChanged.
    const QWidget* f = QApplication::focusWidget();
    // The ancestor test keeps the heading active while the label editor, a child inside the tree,
    // has the focus. With no focus widget in the application the heading turns grey.
    lblProject->setActive(f && (f == tvwProject || tvwProject->isAncestorOf(f)));
}
