#include "mdiMain.h"

#include "base/AppFolder.h"
#include "base/AppInfo.h"
#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/frmHelp.h"
#include "frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace {
const QString kProjectFilter = QStringLiteral("Cantorelle Projects (*.sgb)");
}

mdiMain::mdiMain(Settings settings, UserInteraction& ui, QWidget* parent)
    : QMainWindow(parent), AppSettings(std::move(settings)), m_ui(ui)
{
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(AppInfo::Title());
    setWindowIcon(QIcon(AppFile(QStringLiteral("icons/cantorelle.svg"))));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    createActions();
    createMenus();
    createToolbars();
    // Maximized; the size also fills the screen where no window manager maximizes.
    if (const QScreen* s = screen())
        resize(s->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
}

mdiMain::~mdiMain() = default;

void mdiMain::createActions()
{
    auto make = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnuFileNew = make("mnuFileNew", QStringLiteral("&New..."));
    connect(mnuFileNew, &QAction::triggered, this, &mdiMain::NewProject);
    mnuFileOpen = make("mnuFileOpen", QStringLiteral("&Open..."));
    connect(mnuFileOpen, &QAction::triggered, this, [this] { OpenProject(QString()); });
    mnuFileExit = make("mnuFileExit", QStringLiteral("E&xit"));
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);

    // Recent-file items 0..3 and their separator (4), hidden until the list has entries.
    for (int i = 0; i < 5; ++i) {
        auto* a = make("mnuFileRecent", QStringLiteral("Recent"));
        a->setProperty("index", i);
        a->setSeparator(i == 4);
        a->setVisible(false);
        if (i < 4)
            connect(a, &QAction::triggered, this, [this, i] {
                const QString path = RecentFiles.FileName(i);
                if (!path.isEmpty())
                    OpenProject(path);
            });
        mnuFileRecent.append(a);
    }

    mnuHelpContents = make("mnuHelpContents", QStringLiteral("&Contents..."));
    mnuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuHelpContents, &QAction::triggered, this,
            [this] { ShowHelpTopic(HelpContext::Contents); });
    mnuHelpAbout = make("mnuHelpAbout", QStringLiteral("&About Cantorelle..."));
    connect(mnuHelpAbout, &QAction::triggered, this, &mdiMain::ShowAbout);

    const QStyle* st = style();
    tbNew = make("New", QStringLiteral("New"));
    tbNew->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    tbNew->setToolTip(QStringLiteral("New project"));
    connect(tbNew, &QAction::triggered, this, &mdiMain::NewProject);
    tbOpen = make("Open", QStringLiteral("Open"));
    tbOpen->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    tbOpen->setToolTip(QStringLiteral("Open project"));
    connect(tbOpen, &QAction::triggered, this, [this] { OpenProject(QString()); });
}

void mdiMain::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(mnuFileNew);
    file->addAction(mnuFileOpen);
    file->addSeparator();
    file->addActions(mnuFileRecent);
    file->addAction(mnuFileExit);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(mnuHelpContents);
    help->addSeparator();
    help->addAction(mnuHelpAbout);
}

void mdiMain::createToolbars()
{
    Toolbar1 = addToolBar(QStringLiteral("Start"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->addAction(tbNew);
    Toolbar1->addAction(tbOpen);
}

void mdiMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        scheduleFirstActivation();
}

void mdiMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Some window managers do not activate a newly shown window (focus-stealing
    // prevention); the start request must not wait for the user to click it.
    QTimer::singleShot(300, this, &mdiMain::scheduleFirstActivation);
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
    RecentFiles.setMenuCount(4);
    RecentFiles.setMenuForm(mnuFileRecent);
    RecentFiles.setName(QStringLiteral("Recent songbooks"));
    UpdateToolbars();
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

void mdiMain::NewProject()
{
    auto project = std::make_unique<SbProject>();
    project->CreateEmpty();
    CurrentProject = std::move(project);
    ShowProject();
}

void mdiMain::OpenProject(const QString& path)
{
    QString file = path;
    if (file.isEmpty()) {
        file = m_ui.openFileName(QStringLiteral("Open project"), kProjectFilter);
        if (file.isEmpty())
            return;
    }
    auto project = std::make_unique<SbProject>();
    project->Path = file;
    if (!project->Load()) {
        m_ui.message(QStringLiteral("Cantorelle could not open the project file.\n\n") +
                         project->FileError,
                     UserInteraction::Icon::Warning);
        return;
    }
    RecentFiles.AddRecent(project->Path);
    CurrentProject = std::move(project);
    CurrentProject->Link();
    ShowProject();
}

void mdiMain::ShowProject()
{
    fProjectOpen = true;
    UpdateToolbars();
}

void mdiMain::UpdateToolbars()
{
    Toolbar1->setVisible(!fProjectOpen);
}

void mdiMain::ShowHelpTopic(int context)
{
    ::ShowHelpTopic(this, context, m_ui);
}

void mdiMain::ShowAbout()
{
    frmSplash about(*this, this);
    about.exec();
}

void mdiMain::closeEvent(QCloseEvent* event)
{
    SaveSettings(AppSettings);
    event->accept();
}
