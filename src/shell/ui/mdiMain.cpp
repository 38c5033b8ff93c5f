#include "mdiMain.h"
#include "output/ui/PreviewCommand.h"
#include "output/ui/frmPreview.h"

#include "ProjectPane.h"
#include "base/AppFolder.h"
#include "base/AppInfo.h"
#include "base/HelpTopics.h"
#include "base/Units.h"
#include "base/UserInteraction.h"
#include "base/ui/frmHelp.h"
#include "editor/ui/MarkerRenameCommand.h"
#include "editor/ui/frmSong.h"
#include "frmSplash.h"
#include "model/ui/LockWaitDialog.h"
#include "shell/Autosave.h"
#include "shell/MenuState.h"
#include "shell/ProjectSaver.h"
#include "shell/WindowArrangement.h"
#include "shell/ui/frmOptions.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>

mdiMain::mdiMain(Settings settings, UserInteraction& ui, QWidget* parent)
    : QMainWindow(parent), AppSettings(std::move(settings)), m_ui(ui)
{
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(AppInfo::Title());
    setWindowIcon(QIcon(AppFile(QStringLiteral("icons/cantorelle.svg"))));
    // After a modal dialog the main window takes the keyboard back itself: without a
    // window manager to do it, menu shortcuts would reach no window.
    runDialog = [this](QDialog& d) {
        const int result = d.exec();
        if (isVisible())
            activateWindow();
        return result;
    };

    createDiskChangeHandling();

    m_mdiArea = new QMdiArea;
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setMinimumWidth(units::TwipsPerInch / units::TwipsPerPixel);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &mdiMain::subWindowActivated);
    m_pane = new ProjectPane([this] { return CurrentProject.get(); }, m_ui, AppSettings);
    m_pane->setMinimumWidth(units::TwipsPerInch / units::TwipsPerPixel);
    m_pane->hide();
    // The pane's right edge is the splitter handle lblHSlide.
    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("mainSplitter"));
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_pane);
    m_split->addWidget(m_mdiArea);
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    m_split->handle(1)->setObjectName(QStringLiteral("lblHSlide"));
    connect(m_split, &QSplitter::splitterMoved, this,
            [this] { AppSettings.HSCX = float(m_pane->width() * m_pane->twipsPerPixel()); });
    setCentralWidget(m_split);

    connect(m_pane, &ProjectPane::selectionChangedForMenus, this, &mdiMain::UpdateMenus);
    // The tree's requests run guarded like every command.
    connect(m_pane, &ProjectPane::openSongRequested, this, [this](const QString& title) {
        runGuarded(tr("Open song"), [this, title] { OpenSongWindow(title); });
    });
    connect(m_pane, &ProjectPane::closeRequested, this,
            [this] { runGuarded(tr("Close project"), [this] { CloseProjectCommand(); }); });
    connect(m_pane, &ProjectPane::songRenamed, this,
            [this] { runGuarded(tr("Rename"), [this] { refreshSongCaptions(); }); });
    connect(m_pane, &ProjectPane::layoutRenamed, this,
            [this](const QString& oldTitle, const QString& newTitle) {
                runGuarded(tr("Rename"), [this, oldTitle, newTitle] {
                    if (CurrentProject)
                        offerLayoutMarkerRename(*CurrentProject, ChildWindows.windows(), oldTitle,
                                                newTitle, m_ui);
                });
            });
    connect(m_pane, &ProjectPane::songMenuRequested, this,
            [this](const QPoint& p) { menu(QStringLiteral("mnuSongs"))->exec(p); });
    connect(m_pane, &ProjectPane::layoutMenuRequested, this,
            [this](const QPoint& p) { menu(QStringLiteral("mnuLayoutS"))->exec(p); });
    connect(m_pane, &ProjectPane::projectEdited, this, &mdiMain::refreshWindowTitle);
    connect(m_pane, &ProjectPane::songFilesDropped, this, &mdiMain::importSongFiles);
    setAcceptDrops(true);
    connect(m_pane, &ProjectPane::setListMenuRequested, this,
            [this](const QPoint& p) { menu(QStringLiteral("mnuSetListPopup"))->exec(p); });
    connect(m_pane, &ProjectPane::editSetListRequested, this,
            [this] { action(QStringLiteral("mnuSetListEdit"))->trigger(); });
    connect(m_pane, &ProjectPane::deleteSetListRequested, this, [this] {
        if (QAction* command = action(QStringLiteral("mnuSetListDelete")); command->isEnabled())
            command->trigger();
    });
    connect(m_pane, &ProjectPane::deleteRequested, this, [this](bool song) {
        QAction* command =
            action(song ? QStringLiteral("mnuSongDelete") : QStringLiteral("mnuLayoutDelete"));
        if (command->isEnabled())
            command->trigger();
    });

    createActions();
    createMenus();
    createToolbars();
    connectEditingTools();
    createStatusBar();
    RecentFiles.setMenuCount(4);
    RecentFiles.setMenuForm(mnuFileRecent);
    // Every minute a copy of the open project with its windows' unsaved edits; a
    // failure is reported and opens the Options dialog.
    m_autosave = new AutosaveTimer([this] { return openProject(); },
                                   [this]() -> const Settings& { return AppSettings; }, this);
    connect(m_autosave, &AutosaveTimer::failed, this, [this](const QString& message) {
        ReportAutosaveFailure(this, message, AppSettings, m_ui, runDialog);
    });
    UpdateCommands();
    // Maximized; the size also fills the screen where no window manager maximizes.
    if (const QScreen* s = screen())
        resize(s->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
    // Where the user left it, when the store has that.
    restoreFrameGeometry();
}

mdiMain::~mdiMain()
{
    // Song windows refer to the project; close them before it goes.
    for (frmSong* w : ChildWindows.windows())
        w->fChanged = false;
    delete m_mdiArea;
    m_mdiArea = nullptr;
}

void mdiMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        scheduleFirstActivation();
        // Asked after the event: a question box changes the activation itself.
        QMetaObject::invokeMethod(this, &mdiMain::checkDiskChanges, Qt::QueuedConnection);
    }
}

void mdiMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Some window managers do not activate a newly shown window (focus-stealing
    // prevention), and without one nothing does; the start request must not wait
    // for the user to click it. A short delay lets the window be mapped first.
    QTimer::singleShot(50, this, &mdiMain::scheduleFirstActivation);
}

void mdiMain::scheduleFirstActivation()
{
    if (fActivated)
        return;
    fActivated = true;
    // Acting on the start request may open dialogs; do it after the event.
    QMetaObject::invokeMethod(this, &mdiMain::firstActivation, Qt::QueuedConnection);
}

void mdiMain::firstActivation()
{
    RecentFiles.setName(QStringLiteral("Recent songbooks"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    UpdateCommands();
    QCoreApplication::processEvents();
    fillFontList();
    QApplication::restoreOverrideCursor();
    if (AppSettings.StartupShowTips)
        HelpTipOfTheDay();
    switch (StartMode) {
    case NewEmpty:
        NewProject();
        break;
    case OpenStartFile:
        OpenProject(StartFile);
        break;
    default:
        OpenProject(QString());
        break;
    }
    m_startDone = true;
}

void mdiMain::fillFontList()
{
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    cmbFontName->addItems(families);
    if (!cmbFontName->isEnabled())
        cmbFontName->setCurrentIndex(-1);
}

MenuInputs mdiMain::menuInputs() const
{
    MenuInputs in;
    const SbProject* project = openProject();
    in.projectOpen = project != nullptr;
    in.songsExist = project && project->SongCount() > 0;
    in.windowsOpen = !ChildWindows.isEmpty();
    in.paneVisible = fProjectOpen && !m_pane->isHidden();
    in.selected = m_pane->selectedKind();
    return in;
}

void mdiMain::UpdateMenus()
{
    applyMenuStates(menuInputs());
    // Undo and Redo also follow the active window's undo list.
    SetUndoButtons();
    refreshWindowTitle();
}

void mdiMain::UpdateCommands()
{
    const MenuInputs in = menuInputs();
    applyMenuStates(in);
    applyToolbarStates(in);
    SetUndoButtons();
    refreshWindowTitle();
}

void mdiMain::applyMenuStates(const MenuInputs& in)
{
    for (const RuleOf& r : m_menuRules)
        r.action->setEnabled(::isEnabled(r.rule, in));
    const CommandStates s = computeCommandStates(in);
    for (auto it = s.menuVisible.cbegin(); it != s.menuVisible.cend(); ++it)
        if (QMenu* m = menu(it.key()))
            m->menuAction()->setVisible(it.value());
}

void mdiMain::applyToolbarStates(const MenuInputs& in)
{
    const CommandStates s = computeCommandStates(in);
    Toolbar1->setVisible(s.toolbar1Visible);
    Toolbar2->setVisible(s.toolbar2Visible);
    fraColor->setEnabled(s.formatBoxesEnabled);
    cmbFontName->setEnabled(s.formatBoxesEnabled);
    cmbSize->setEnabled(s.formatBoxesEnabled);
    // With no song window the boxes describe no text: they show nothing rather
    // than the first font of the list.
    if (!s.formatBoxesEnabled) {
        cmbFontName->setCurrentIndex(-1);
        cmbSize->setCurrentIndex(-1);
    }
    for (const RuleOf& r : m_buttonRules)
        r.action->setEnabled(::isEnabled(r.rule, in));
}

void mdiMain::ShowProject()
{
    // The splitter sizes only a shown pane, so it is shown before its width is set.
    m_pane->show();
    m_pane->ShowProject();
    // A width stored on a wider screen still leaves the song windows a third (once
    // the frame is shown and so has its real width).
    const int total = m_split->width() - m_split->handleWidth();
    const int room = m_split->isVisible() ? total : 0;
    const int paneWidth = windowarrangement::clampSplit(
        int(AppSettings.HSCX) / m_pane->twipsPerPixel(), room, m_pane->minimumWidth(), room / 3);
    m_split->setSizes({paneWidth, std::max(1, total - paneWidth)});
    fProjectOpen = true;
    UpdateCommands();
}

void mdiMain::ShowLayout(const LayoutPtr& layout)
{
    m_pane->ShowLayout(layout);
}

void mdiMain::ShowHelpTopic(int context)
{
    ::ShowHelpTopic(this, context, m_ui);
}

void mdiMain::ShowAbout()
{
    frmSplash about(*this, this);
    runDialog(about);
}

bool mdiMain::eventFilter(QObject* watched, QEvent* event)
{
    // The colour box shows flat while the mouse is over it, framed otherwise.
    if (watched == fraColor) {
        if (event->type() == QEvent::Enter)
            fraColor->setFrameShape(QFrame::NoFrame);
        else if (event->type() == QEvent::Leave)
            fraColor->setFrameShape(QFrame::Box);
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiMain::closeEvent(QCloseEvent* event)
{
    if (fProjectOpen && !CloseProject()) {
        event->ignore();
        return;
    }
    // The preview lives in the frame's client area; it goes with the main window.
    if (frmPreview* preview = findPreview(m_mdiArea)) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(preview->parentWidget()))
            frame->close();
        else
            preview->close();
    }
    SaveSettings(AppSettings);
    saveFrameGeometry();
    event->accept();
}
