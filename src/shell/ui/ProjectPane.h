#pragma once
#include "model/SbLayout.h"
#include "shell/MenuState.h"

#include <QLabel>
#include <QWidget>
#include <functional>

class ChordLayout;
class QComboBox;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class SbProject;
class UserInteraction;
struct Settings;

// A caption bar over the tree or the grid: clicking gives its part the focus,
// double-clicking gives its part the most room. A caption wider than the bar is
// drawn cut with an ellipsis and given whole as a tip; text() stays whole.
class CaptionBar : public QLabel
{
    Q_OBJECT
public:
    explicit CaptionBar(QWidget* parent = nullptr);
    // Active or inactive title-bar colours.
    void setActive(bool active);
    bool isActive() const { return m_active; }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The caption as drawn in the bar's width (cut with an ellipsis when too wide).
    QString shownText() const;

    bool m_active = false;
};

// The project pane at the main window's left edge: caption bar with the close
// button, the project tree, the layout caption and the chord grid, with splitters
// between tree and grid and along the pane's right edge (lblHSlide, which the main
// window's splitter provides). The tree's rules are in shell/ProjectTree.h.
class ProjectPane : public QWidget
{
    Q_OBJECT
public:
    ProjectPane(std::function<SbProject*()> project, UserInteraction& ui, Settings& settings,
                QWidget* parent = nullptr);

    // Fills the tree from the project and selects the project node.
    void ShowProject();
    // Shows layout in the chord grid and its title and key in lblLayout.
    void ShowLayout(const LayoutPtr& layout);
    // The layout the chord grid shows.
    LayoutPtr shownLayout() const;

    // The selected node's key and kind ("" and None without a selection).
    QString selectedKey() const;
    NodeKind selectedKind() const { return nodeKindOfKey(selectedKey()); }

    void addSongNode(const QString& title, bool select = true);
    void addLayoutNode(const QString& title, bool select = true);
    void removeSongNode(const QString& title);
    void removeLayoutNode(const QString& title);
    // Fills the set lists group again from the project (after the set list dialog),
    // selecting the node of the set list named select when given.
    void showSetLists(const QString& select = QString());
    // The set list of the selected node, or empty when no set list node is selected.
    QString selectedSetList() const;
    // Gives every song and layout node the plain or linked image its object's link
    // calls for now (after links are made or broken).
    void refreshNodeImages();
    // Starts editing the selected node's label (Songs and Layouts Rename).
    void editSelectedLabel();
    // Applies a label being typed in the tree (before the project closes).
    void commitLabelEdit();
    // Applies the rename rules to text typed as the new label of item.
    void labelEdited(QTreeWidgetItem* item, const QString& text);

    // Set while the Songs or Layouts menu is shown from the tree.
    bool fTreePopup = false;

    QTreeWidget* tree() const { return tvwProject; }
    ChordLayout* chordGrid() const { return CLayout; }

    // Screen twips per pixel (15 at 96 dots per inch).
    int twipsPerPixel() const;
    // Splitter sizes to and from the settings (twips).
    void applySplitterSettings();
    void storeVerticalSplitter();
    // Puts the splitter between tree and grid where it was last chosen, as far as
    // the pane's height allows.
    void fitSplitter();
    // The most room for the tree or for the grid.
    void giveTreeRoom();
    void giveGridRoom();

Q_SIGNALS:
    void selectionChangedForMenus();
    void openSongRequested(const QString& title);
    void songMenuRequested(const QPoint& globalPos);
    void layoutMenuRequested(const QPoint& globalPos);
    // The context menu on the set lists group or on a set list.
    void setListMenuRequested(const QPoint& globalPos);
    // Enter or a double click on a set list: the user wants to edit it.
    void editSetListRequested(const QString& name);
    // The Delete key on a set list node.
    void deleteSetListRequested();
    // The Delete key on a song (song true) or layout node of the tree; emitted with
    // fTreePopup set, so the command acts on that node.
    void deleteRequested(bool song);
    void closeRequested();
    // A song was renamed: open windows set their captions again.
    void songRenamed();
    // A layout was renamed: the songs' markers may follow.
    void layoutRenamed(const QString& oldTitle, const QString& newTitle);
    // The book changed here (a node renamed, a chord typed into the grid).
    void projectEdited();
    // ChordPro or text files were dropped on the tree, to be imported.
    void songFilesDropped(const QStringList& files);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    QTreeWidgetItem* groupItem(const QString& key) const;
    QTreeWidgetItem* childNode(QTreeWidgetItem* group, const QString& key) const;
    QTreeWidgetItem* makeNode(const QString& key, const QString& text, const QString& image);
    void insertSorted(QTreeWidgetItem* group, QTreeWidgetItem* node);
    // Adds a node to the group of groupKey in its sorted place.
    void addNode(const QString& groupKey, const QString& key, const QString& title,
                 const QString& image, bool select);
    void currentChanged(QTreeWidgetItem* item);
    void showContextMenu(const QPoint& pos);
    void focusChanged();

    std::function<SbProject*()> m_project;
    UserInteraction& m_ui;
    Settings& m_settings;
    QSplitter* m_split = nullptr;
    int m_wantedTreeHeight = -1; // pixels; -1 until a project is shown
    CaptionBar* lblProject = nullptr;
    QToolBar* Toolbar3 = nullptr;
    QTreeWidget* tvwProject = nullptr;
    CaptionBar* lblLayout = nullptr;
    QComboBox* cmbGridNotation = nullptr; // the grid's notation
    ChordLayout* CLayout = nullptr;
};
