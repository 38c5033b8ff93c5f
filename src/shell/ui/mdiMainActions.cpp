// The main window's action table: every menu item with its caption, shortcut and
// command in one place, mirroring the menu bar top to bottom; the menus, the
// context menu and the toolbars are built from it.
#include "AppIcons.h"
#include "MenuAccessKeys.h"
#include "ProjectPane.h"
#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "mdiMain.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>
#include <exception>

using Handler = void (mdiMain::*)();

namespace {

// One row: a separator when name is null.
struct ActionRow
{
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    Handler handler;
};

struct MenuRows
{
    const char* name;
    const char* caption;
    std::vector<ActionRow> rows;
};

const ActionRow kSeparator{nullptr, nullptr, {}, nullptr};
// Stands for the recent-file items, the hidden Close song and Close project.
const ActionRow kRecentItems{"*recent", nullptr, {}, nullptr};

QKeySequence keys(int k)
{
    return QKeySequence(k);
}

} // namespace

// The menu table. Shortcuts the desktop expects were added where they clash with
// none of the table's own: Open Ctrl+O, Save as Ctrl+Shift+S, Redo Ctrl+Shift+Z,
// Select all Ctrl+A.
struct MainMenuTable
{
    static std::vector<MenuRows> rows();
};

std::vector<MenuRows> MainMenuTable::rows()
{
    const int ctrl = Qt::CTRL;
    const int shift = Qt::SHIFT;
    return {
        {"mnuFile",
         "&File",
         {{"mnuFileNew", "&New...", {}, &mdiMain::NewProject},
          {"mnuFileOpen", "&Open...", keys(ctrl | Qt::Key_O), nullptr},
          kSeparator,
          {"mnuFileSave", "&Save", keys(ctrl | Qt::Key_S), nullptr},
          {"mnuFileSaveAs", "Save &as...", keys(ctrl | shift | Qt::Key_S), nullptr},
          kSeparator,
          {"mnuFileBookSetup", "&Book setup...", {}, &mdiMain::BookSetup},
          {"mnuFilePrint", "&Print", keys(ctrl | Qt::Key_P), &mdiMain::FilePrint},
          {"mnuFileExportPdf", "&Export to PDF...", {}, &mdiMain::ExportPdf},
          kSeparator,
          kRecentItems,
          {"mnuFileCloseSong", "&Close song", {}, &mdiMain::CloseSong},
          {"mnuFileCloseProject", "Close &project", {}, &mdiMain::CloseProjectCommand},
          kSeparator,
          {"mnuFileExit", "E&xit", keys(ctrl | Qt::Key_Q), nullptr}}},
        {"mnuEdit",
         "&Edit",
         {{"mnuEditUndo", "&Undo", keys(ctrl | Qt::Key_Z), &mdiMain::EditUndo},
          {"mnuEditRedo", "&Redo", keys(ctrl | shift | Qt::Key_Z), &mdiMain::EditRedo},
          kSeparator,
          {"mnuEditCut", "Cu&t", keys(ctrl | Qt::Key_X), &mdiMain::EditCut},
          {"mnuEditCopy", "&Copy", keys(ctrl | Qt::Key_C), &mdiMain::EditCopy},
          kSeparator,
          {"mnuEditPaste", "&Paste", keys(shift | Qt::Key_Insert), &mdiMain::EditPaste},
          kSeparator,
          {"mnuEditSelectAll", "&Select all", keys(ctrl | Qt::Key_A), &mdiMain::EditSelectAll}}},
        {"mnuSongs",
         "&Songs",
         {{"mnuSongAddNew", "Add &new", keys(ctrl | Qt::Key_N), &mdiMain::SongAddNew},
          {"mnuSongsLoad", "Load from &file...", {}, &mdiMain::SongsLoadFromFile},
          {"mnuSongsImportChordPro", "&Import ChordPro...", {}, &mdiMain::SongsImportChordPro},
          kSeparator,
          {"mnuSongsLink", "&Link information...", {}, &mdiMain::SongsLinkInformation},
          {"mnuSongsCapo", "&Capo...", {}, &mdiMain::SongsCapo},
          {"mnuSongRename", "&Rename", {}, &mdiMain::SongRename},
          {"mnuSongDelete", "&Delete...", {}, &mdiMain::SongDelete},
          kSeparator,
          {"mnuSongPreview", "&Preview", {}, &mdiMain::SongPreview}}},
        {"mnuLayoutS",
         "&Layouts",
         {{"mnuLayoutAddNew", "Add &new", {}, &mdiMain::LayoutAddNew},
          {"mnuLayoutLoad", "Load from &file...", {}, &mdiMain::LayoutsLoadFromFile},
          kSeparator,
          {"mnuLayoutLink", "&Link information...", {}, &mdiMain::LayoutsLinkInformation},
          {"mnuLayoutRename", "&Rename", {}, &mdiMain::LayoutRename},
          {"mnuLayoutDelete", "&Delete...", {}, &mdiMain::LayoutDelete},
          kSeparator,
          {"mnuLayoutDeselect", "Deselect &chord", keys(ctrl | Qt::Key_D),
           &mdiMain::LayoutDeselectChord}}},
        {"mnuFormat",
         "&Format",
         {{"mnuFormatFont", "&Font...", {}, &mdiMain::FormatFont},
          kSeparator,
          {"mnuFormatLeft", "&Left align", {}, &mdiMain::FormatLeft},
          {"mnuFormatRight", "&Right align", {}, &mdiMain::FormatRight},
          {"mnuFormatCenter", "&Center", {}, &mdiMain::FormatCenter},
          kSeparator,
          {"mnuFormatIndent", "&Indent", {}, &mdiMain::FormatIndent},
          {"mnuFormatOutdent", "&Outdent", {}, &mdiMain::FormatOutdent}}},
        {"mnuInsert",
         "&Insert",
         {{"mnuInsertChord", "&Chord", keys(ctrl | Qt::Key_Insert), &mdiMain::InsertChord},
          {"mnuInsertEmptyChord", "Empt&y chord", keys(ctrl | Qt::Key_Y),
           &mdiMain::InsertEmptyChord},
          kSeparator,
          {"mnuInsertLayoutMarker", "&Layout marker...", keys(ctrl | Qt::Key_L),
           &mdiMain::InsertLayoutMarker},
          {"mnuInsertPageBreak", "&Page break", keys(ctrl | Qt::Key_B),
           &mdiMain::InsertPageBreak}}},
        {"mnuTools",
         "&Tools",
         {{"mnuToolsTranspose", "&Transpose...", {}, &mdiMain::ToolsTranspose},
          {"mnuToolsReformatFonts", "Adjust &Fonts...", {}, &mdiMain::ToolsAdjustFonts},
          {"mnuToolsContents", "&Contents...", {}, &mdiMain::ToolsContents},
          kSeparator,
          {"mnuToolsImport", "&Import song from word processor...", {}, &mdiMain::ToolsImportSong},
          {"mnuToolsLyrics", "&Save lyrics to text document...", {}, &mdiMain::ToolsSaveLyrics},
          {"mnuToolsTextDocument",
           "Con&vert to text document...",
           {},
           &mdiMain::ToolsConvertToText},
          {"mnuToolsExportChordPro", "&Export to ChordPro...", {}, &mdiMain::ToolsExportChordPro},
          kSeparator,
          {"mnuToolsBreakLinks", "Break &links...", {}, &mdiMain::ToolsBreakLinks},
          kSeparator,
          {"mnuToolsOptions", "&Options...", {}, &mdiMain::ToolsOptions}}},
        {"mnuWindow",
         "&Window",
         {{"mnuWindowHorizontal", "Tile &horizontally", {}, nullptr},
          {"mnuWindowVertical", "Tile &vertically", {}, nullptr},
          {"mnuWindowCascade", "&Cascade", {}, nullptr},
          {"mnuWindowArrange", "&Arrange icons", {}, &mdiMain::arrangeIcons}}},
        {"mnuHelp",
         "&Help",
         {{"mnuHelpContents", "&Contents...", keys(Qt::Key_F1), nullptr},
          {"mnuHelpTips", "&Tip of the day...", {}, &mdiMain::HelpTipOfTheDay},
          kSeparator,
          {"mnuHelpAbout", "&About Cantorelle...", {}, &mdiMain::ShowAbout}}},
    };
}

void mdiMain::runGuarded(const QString& command, const std::function<void()>& work)
{
    // No exception may cross the event loop: a command that fails unexpectedly says
    // so and leaves the project as it is at that moment.
    try {
        work();
    } catch (const std::exception& e) {
        QString what = command;
        what.remove(QLatin1Char('&'));
        what.remove(QStringLiteral("..."));
        m_ui.message(
            tr("An unexpected error occurred while running the command \"%1\".").arg(what) +
                QLatin1Char('\n') + QString::fromLocal8Bit(e.what()),
            UserInteraction::Icon::Critical);
    }
}

QAction* mdiMain::makeAction(const QString& name, const QString& caption)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    return a;
}

void mdiMain::createActions()
{
    for (const MenuRows& menuRows : MainMenuTable::rows()) {
        for (const ActionRow& row : menuRows.rows) {
            if (!row.name || !row.caption)
                continue;
            QAction* a = makeAction(QLatin1String(row.name), tr(row.caption));
            a->setShortcut(row.shortcut);
            if (row.handler) {
                const Handler handler = row.handler;
                connect(a, &QAction::triggered, this, [this, a, handler] {
                    runGuarded(a->text(), [this, handler] { (this->*handler)(); });
                });
            }
            m_actions.insert(a->objectName(), a);
        }
    }
    // Commands that take arguments or are not members.
    connect(action(QStringLiteral("mnuFileOpen")), &QAction::triggered, this,
            [this] { runGuarded(tr("Open"), [this] { OpenProject(QString()); }); });
    connect(action(QStringLiteral("mnuFileSave")), &QAction::triggered, this,
            [this] { runGuarded(tr("Save"), [this] { SaveProject(); }); });
    connect(action(QStringLiteral("mnuFileSaveAs")), &QAction::triggered, this,
            [this] { runGuarded(tr("Save as"), [this] { SaveProjectAs(); }); });
    connect(action(QStringLiteral("mnuFileExit")), &QAction::triggered, this, &QWidget::close);
    connect(action(QStringLiteral("mnuWindowHorizontal")), &QAction::triggered, this,
            [this] { tileWindows(true); });
    connect(action(QStringLiteral("mnuWindowVertical")), &QAction::triggered, this,
            [this] { tileWindows(false); });
    connect(action(QStringLiteral("mnuWindowCascade")), &QAction::triggered, m_mdiArea,
            &QMdiArea::cascadeSubWindows);
    connect(action(QStringLiteral("mnuHelpContents")), &QAction::triggered, this,
            [this] { ShowHelpTopic(HelpContext::Contents); });
    // Never shown: it only carries its enabled state.
    action(QStringLiteral("mnuFileCloseSong"))->setVisible(false);

    // Recent-file items 0..3 and their separator (4), hidden until the list has entries.
    for (int i = 0; i < 5; ++i) {
        // The separator carries no text: the menu style would draw it as a heading.
        QAction* a = makeAction(QStringLiteral("mnuFileRecent"), i < 4 ? tr("Recent") : QString());
        a->setProperty("index", i);
        a->setSeparator(i == 4);
        a->setVisible(false);
        if (i < 4)
            connect(a, &QAction::triggered, this, [this, i] { OpenRecent(i); });
        mnuFileRecent.append(a);
    }
}

void mdiMain::createMenus()
{
    for (const MenuRows& menuRows : MainMenuTable::rows()) {
        QMenu* m = menuBar()->addMenu(tr(menuRows.caption));
        m->setObjectName(QLatin1String(menuRows.name));
        m_menus.insert(m->objectName(), m);
        for (const ActionRow& row : menuRows.rows) {
            if (!row.name)
                m->addSeparator();
            else if (row.name == kRecentItems.name)
                m->addActions(mnuFileRecent);
            else
                m->addAction(action(QLatin1String(row.name)));
        }
    }
    connect(menu(QStringLiteral("mnuWindow")), &QMenu::aboutToShow, this, &mdiMain::fillWindowMenu);
    new MenuAccessKeys(menuBar());

    // The song window's context menu: the same commands under their own captions.
    auto* popup = new QMenu(tr("PopupEdit"), this);
    popup->setObjectName(QStringLiteral("mnuEditPopup"));
    m_menus.insert(popup->objectName(), popup);
    auto item = [&](const char* name, const QString& caption, void (mdiMain::*handler)()) {
        QAction* a = makeAction(QLatin1String(name), caption);
        connect(a, &QAction::triggered, this, handler);
        popup->addAction(a);
        m_actions.insert(a->objectName(), a);
    };
    item("mnuPopupCut", tr("Cut"), &mdiMain::EditCut);
    item("mnuPopupCopy", tr("Copy"), &mdiMain::EditCopy);
    popup->addSeparator();
    item("mnuPopupPaste", tr("Paste"), &mdiMain::EditPaste);
    popup->addSeparator();
    item("mnuPopupLayoutMarker", tr("Insert layout marker..."), &mdiMain::InsertLayoutMarker);
    item("mnuPopupPageBreak", tr("Insert page break"), &mdiMain::InsertPageBreak);
    popup->addSeparator();
    item("mnuPopupTranspose", tr("Transpose selection..."), &mdiMain::ToolsTranspose);
}

void mdiMain::createToolbars()
{
    Toolbar1 = addToolBar(tr("Start"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QAction* tbNew = makeAction(QStringLiteral("New"), tr("New"));
    tbNew->setIcon(appIcon(QStringLiteral("document-new"), QStringLiteral("new")));
    tbNew->setToolTip(tr("New project"));
    connect(tbNew, &QAction::triggered, this, &mdiMain::NewProject);
    QAction* tbOpen = makeAction(QStringLiteral("Open"), tr("Open"));
    tbOpen->setIcon(appIcon(QStringLiteral("document-open"), QStringLiteral("open-project")));
    tbOpen->setToolTip(tr("Open project"));
    connect(tbOpen, &QAction::triggered, this, [this] { OpenProject(QString()); });
    Toolbar1->addAction(tbNew);
    Toolbar1->addAction(tbOpen);

    Toolbar2 = new QToolBar(tr("Editing"), this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setMovable(false);
    addToolBar(Qt::TopToolBarArea, Toolbar2);
    Toolbar2->hide();

    struct Button
    {
        const char* key;
        const char* tip;
        const char* theme;
        const char* file;
        Handler handler;
        bool checkable;
    };
    const Button buttons[] = {
        {"newsong", "Add new song", "document-new", "newsong", &mdiMain::SongAddNew, false},
        {"newlayout", "Add new layout", "", "newlayout", &mdiMain::LayoutAddNew, false},
        {"Save", "Save project", "document-save", "save", nullptr, false},
        {"Preview", "Preview song", "document-print-preview", "preview", &mdiMain::SongPreview,
         false},
        {"Print", "Print", "document-print", "print", &mdiMain::FilePrint, false},
        {"Cut", "Cut", "edit-cut", "cut", &mdiMain::EditCut, false},
        {"Copy", "Copy", "edit-copy", "copy", &mdiMain::EditCopy, false},
        {"Paste", "Paste", "edit-paste", "paste", &mdiMain::EditPaste, false},
        {"Undo", "Undo", "edit-undo", "undo", &mdiMain::EditUndo, false},
        {"Redo", "Redo", "edit-redo", "redo", &mdiMain::EditRedo, false},
        {"ColorPH", nullptr, nullptr, nullptr, nullptr, false},
        {"Bold", "Bold", "format-text-bold", "bold", &mdiMain::FormatBold, true},
        {"Italic", "Italic", "format-text-italic", "italic", &mdiMain::FormatItalic, true},
        {"Underline", "Underline", "format-text-underline", "underline", &mdiMain::FormatUnderline,
         true},
        {"left", "Left align", "format-justify-left", "left", &mdiMain::FormatLeft, false},
        {"center", "Center", "format-justify-center", "center", &mdiMain::FormatCenter, false},
        {"right", "Right align", "format-justify-right", "right", &mdiMain::FormatRight, false},
        {"indent", "Indent", "format-indent-more", "indent", &mdiMain::FormatIndent, false},
        {"outdent", "Outdent", "format-indent-less", "outdent", &mdiMain::FormatOutdent, false},
        {"Help", "Help", "help-contents", "help", nullptr, false},
    };
    for (const Button& b : buttons) {
        if (!b.tip) {
            createFormatBoxes();
            QWidgetAction* placeholder = new QWidgetAction(this);
            placeholder->setObjectName(QLatin1String(b.key));
            placeholder->setDefaultWidget(ColorPH);
            Toolbar2->addAction(placeholder);
            m_buttons.insert(placeholder->objectName(), placeholder);
            continue;
        }
        QAction* a = makeAction(QLatin1String(b.key), tr(b.tip));
        a->setIcon(appIcon(QLatin1String(b.theme), QLatin1String(b.file)));
        a->setToolTip(tr(b.tip));
        a->setCheckable(b.checkable);
        if (b.handler)
            connect(a, &QAction::triggered, this, b.handler);
        Toolbar2->addAction(a);
        m_buttons.insert(a->objectName(), a);
    }
    connect(m_buttons.value(QStringLiteral("Save")), &QAction::triggered, this,
            [this] { SaveProject(); });
    connect(m_buttons.value(QStringLiteral("Help")), &QAction::triggered, this,
            [this] { ShowHelpTopic(HelpContext::Contents); });
}

// The colour box, the font-name list and the size list, which sit over the
// "ColorPH" placeholder: the colour box at its left, the size list at its right
// and the font-name list between them (2 px, then 4 px apart).
void mdiMain::createFormatBoxes()
{
    ColorPH = new QWidget(this);
    ColorPH->setObjectName(QStringLiteral("ColorPHBox"));
    fraColor = new QFrame(ColorPH);
    fraColor->setObjectName(QStringLiteral("fraColor"));
    fraColor->setFrameShape(QFrame::Box);
    fraColor->setFixedSize(22, 22);
    fraColor->setAutoFillBackground(true);
    QPalette pal = fraColor->palette();
    pal.setColor(QPalette::Window, Qt::black);
    fraColor->setPalette(pal);
    lblToolColor = new QLabel(fraColor);
    lblToolColor->setObjectName(QStringLiteral("lblToolColor"));
    lblToolColor->setToolTip(tr("Font colour"));
    lblToolColor->setGeometry(0, 0, 22, 22);
    cmbFontName = new QComboBox(ColorPH);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontName->setToolTip(tr("Font"));
    cmbFontName->setMinimumContentsLength(16);
    cmbFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbSize = new QComboBox(ColorPH);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    cmbSize->setToolTip(tr("Font size"));
    cmbSize->setEditable(true);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 44, 48, 56, 64, 72})
        cmbSize->addItem(QString::number(s));
    cmbSize->setMinimumContentsLength(3);
    auto* row = new QHBoxLayout(ColorPH);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(0);
    row->addWidget(fraColor);
    row->addSpacing(2);
    row->addWidget(cmbFontName);
    row->addSpacing(4);
    row->addWidget(cmbSize);
    fraColor->installEventFilter(this);
    connect(cmbFontName, &QComboBox::textActivated, this, &mdiMain::FontNameChosen);
    connect(cmbSize, &QComboBox::textActivated, this, &mdiMain::FontSizeChosen);
}
