#pragma once
#include "base/Settings.h"
#include "model/SbProject.h"
#include "shell/OlRecent.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QMdiArea;
class QToolBar;
class UserInteraction;

// What the start-up dialog knows for the whole run: the command-line text and
// whether the start choice has been made (after which the dialog is the about box).
struct StartupState
{
    QString CommandLine;
    bool fStarted = false;
};

// The one top-level window: a multiple-document frame that owns the open
// project, the recent-files list and the settings record. It acts on the start
// request the first time it becomes active.
class mdiMain : public QMainWindow
{
    Q_OBJECT
public:
    enum StartModes : int16_t { OpenStartFile = 0, AskForFile = 1, NewEmpty = 2 };

    mdiMain(Settings settings, UserInteraction& ui, QWidget* parent = nullptr);
    ~mdiMain() override;

    // The start request, written only by the start-up dialog's Ok.
    int16_t StartMode = NewEmpty;
    QString StartFile;
    StartupState Startup;

    bool fProjectOpen = false;
    std::unique_ptr<SbProject> CurrentProject;
    OlRecent RecentFiles;
    Settings AppSettings;

    UserInteraction& ui() { return m_ui; }
    // True once the first activation has acted on the start request.
    bool activated() const { return m_startDone; }

    void NewProject();
    void OpenProject(const QString& path);
    // Shows the current project; the project pane fills this in later.
    void ShowProject();
    void UpdateToolbars();
    void ShowHelpTopic(int context);
    void ShowAbout();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolbars();
    void scheduleFirstActivation();
    void firstActivation();

    UserInteraction& m_ui;
    bool fActivated = false;
    bool m_startDone = false;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QList<QAction*> mnuFileRecent;
    QAction* tbNew = nullptr;
    QAction* tbOpen = nullptr;
};
