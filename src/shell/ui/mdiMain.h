#pragma once
#include "base/Settings.h"
#include "editor/ui/SongWindowHost.h"
#include "model/SbProject.h"
#include "shell/MenuState.h"
#include "shell/OlRecent.h"
#include "shell/ui/ChildWindowList.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QToolBar;
struct CommandRow;
struct MenuInputs;
class AutosaveTimer;
class LockWaitDialog;
class ProjectSaver;
class ProjectPane;
class UserInteraction;
class frmSong;

// What the start-up dialog knows for the whole run: the command-line text and
// whether the start choice has been made (after which the dialog is the about box).
struct StartupState
{
    QString CommandLine;
    bool fStarted = false;
};

// The one top-level window: a multiple-document frame that owns the open project,
// the song windows, the recent-files list and the settings record, with the
// project pane at its left edge. Its parts live in several files:
//   mdiMain.cpp          frame, first activation, menu and toolbar state, closing
//   mdiMainActions.cpp   menus and toolbars built from the command rows, and the
//                        guarded dispatch (the rows: CommandTable.cpp; the
//                        handlers: commands/*.cpp)
//   mdiMainProject.cpp   New, Open, Save, Save as, Close project and the save prompt
//   mdiMainSongs.cpp     song windows and the Window menu
//   mdiMainEditing.cpp   the formatting toolbar's mirror, colour tool, undo state
//   mdiMainCommands.cpp  the tip of the day, link repair, which songs are open
//   mdiMainDiskChanges.cpp  a book changed on disk by another program: reload
class mdiMain : public QMainWindow, public SongWindowHost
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

    // A project is open while its pane is shown; CurrentProject holds it from its
    // creation or loading until it is closed (and is null after). Guards ask openProject.
    bool fProjectOpen = false;
    std::unique_ptr<SbProject> CurrentProject;
    // The open project, or null when none is open.
    SbProject* openProject() const { return fProjectOpen ? CurrentProject.get() : nullptr; }
    ChildWindowList ChildWindows;
    OlRecent RecentFiles;
    Settings AppSettings;

    UserInteraction& ui() override { return m_ui; }
    // True once the first activation has acted on the start request.
    bool activated() const { return m_startDone; }

    // Runs a modal dialog and returns its result. Tests replace it to answer the
    // dialog without a modal loop.
    std::function<int(QDialog&)> runDialog;

    // --- project commands (mdiMainProject.cpp) ---
    void NewProject();
    void OpenProject(const QString& path);
    void OpenRecent(int index);
    // File Save and Save as; true when the project was written.
    bool SaveProject();
    bool SaveProjectAs();
    bool SetProjectPath();
    void CommitSongWindows();
    // True when the project may close and has been closed; false when cancelled.
    bool CloseProject();
    // File Close project and the pane's close button.
    void CloseProjectCommand();

    // --- the file changed by another program (mdiMainDiskChanges.cpp) ---
    // Asks whether to reload when another program has saved the open book since it
    // was read or saved here (once for each new version); run when the window
    // becomes active.
    void checkDiskChanges();
    // Reads the book's file again, dropping the changes made here; false (and the
    // user told why) when it cannot be read, the project then staying as it was.
    bool ReloadProject();

    // --- pane and windows ---
    void ShowProject();
    void ShowLayout(const LayoutPtr& layout);
    frmSong* OpenSongWindow(const QString& title);
    // The song window that receives menu commands, or null.
    frmSong* activeSongWindow() const;
    // Enable and show the menus (UpdateMenus) or the menus and the toolbars
    // (UpdateCommands) for the current state; each ends by setting Undo and Redo.
    void UpdateMenus();
    void UpdateCommands();
    ProjectPane* projectPane() const { return m_pane; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    // The one-minute autosave timer (its tick is public for tests).
    AutosaveTimer* autosaveTimer() const { return m_autosave; }

    // The action, menu or toolbar of that object name (tests and other windows).
    QAction* action(const QString& name) const { return m_actions.value(name); }
    QMenu* menu(const QString& name) const { return m_menus.value(name); }

    void ShowHelpTopic(int context);
    void ShowAbout();
    // Help > Tip of the day, and at start when StartupShowTips is set.
    void HelpTipOfTheDay();

    // --- commands (the rows of CommandTable.cpp, handlers in commands/) ---
    // Runs a command row's handler on a fresh CommandContext, guarded.
    void runCommand(const CommandRow& row);
    // Runs work; an exception it throws (std::bad_alloc, any std::exception or
    // anything else) becomes a message naming the command, and the program goes on.
    void runGuarded(const QString& command, const std::function<void()>& work);
    // The song a Songs command acts on: the one selected in the tree when the
    // command comes from the tree's menu or no song window is active, else the
    // active window's song; null when there is none.
    SongPtr commandTargetSong() const;
    // Whether a song is shown in a song window (the exports take its unsaved text).
    std::function<bool(const SbSong&)> songWindowIsOpen() const;
    // Checks the alignment's toolbar button and Format item.
    void showAlignment(int alignment);
    void tileWindows(bool oneAboveAnother);
    void cascadeWindows();
    void arrangeIcons();
    // The editing toolbar's button of that key (tests and the Format commands).
    QAction* button(const QString& key) const { return m_buttons.value(key); }
    // The choices of the font-name and size lists.
    QStringList fontNameChoices() const;
    QStringList fontSizeChoices() const;

    // SongWindowHost
    SbProject* project() override { return openProject(); }
    bool songWindowsMaximized() const override { return AppSettings.Maximized; }
    void setSongWindowsMaximized(bool maximized) override { AppSettings.Maximized = maximized; }
    void songWindowActivated(frmSong* window) override;
    void songWindowClosed(frmSong* window) override;
    std::optional<QString> selectedChord() const override;
    void layoutInForce(frmSong* window, const QString& layoutTitle,
                       const QString& keyName) override;
    void selectionFormatChanged(frmSong* window, const SelectionFormat& format) override;
    void undoStateChanged(frmSong* window) override;
    void songEdited(frmSong* window) override;
    void caretChordChanged(frmSong* window, const chorddisplay::CaretChord& at) override;

    // --- the desktop's conventions (mdiMainDesktop.cpp) ---
    // Whether the book has changes not yet saved: its own, a layout's, or a song
    // window's edits not yet committed.
    bool hasUnsavedChanges() const;
    // The caption names the open book's file and marks unsaved changes.
    void refreshWindowTitle();
    // Songbooks dropped on the window open; song files dropped on the tree import.
    void importSongFiles(const QStringList& files);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // mdiMainDesktop.cpp: the status bar with the key and chord at the caret, and
    // the frame's remembered geometry.
    void createStatusBar();
    void showCaretChord(const chorddisplay::CaretChord* at);
    void restoreFrameGeometry();
    void saveFrameGeometry() const;
    void importChordSheet(const QString& path);
    void placeNewWindow(QMdiSubWindow* window, const QSize& room);
    QString suggestedNewProjectPath() const;
    // The facts the menu and toolbar rules read, taken from the current state.
    MenuInputs menuInputs() const;
    void applyMenuStates(const MenuInputs& in);
    void applyToolbarStates(const MenuInputs& in);
    // mdiMainProject.cpp: writes the project to its path, tells the user when that
    // fails (failureText, then the reason) and records the path among the recent
    // files when it succeeds. The caller commits the song windows it means to keep.
    // offerReload: whether a file changed by another program may be reloaded in
    // place of the project (not while it closes).
    bool writeProject(const QString& failureText, bool offerReload = false);
    // mdiMainDiskChanges.cpp: makes a project just read the current one (links
    // resolved, titles made unique) and shows it.
    void adoptLoadedProject(std::unique_ptr<SbProject> project);
    // mdiMainDiskChanges.cpp: the project saver and the wait for other programs.
    void createDiskChangeHandling();
    // mdiMainActions.cpp
    void createActions();
    void createMenus();
    void createToolbars();
    void createFormatBoxes();
    QAction* makeAction(const QString& name, const QString& caption);
    // The action of a command row, connected to runCommand; its enabled rule goes
    // into rules (unless it is always enabled).
    struct RuleOf
    {
        QAction* action;
        EnabledWhen rule;
    };
    QAction* commandAction(const CommandRow& row, std::vector<RuleOf>& rules);

    void scheduleFirstActivation();
    void firstActivation();
    void fillFontList();
    void subWindowActivated(QMdiSubWindow* window);
    void showPopupMenu(const QPoint& globalPos);
    void refreshSongCaptions();
    bool showSavePrompt();

    // mdiMainSongs.cpp: Edit and Window menus
    void fillWindowMenu();

    void SetUndoButtons();
    void FontNameChosen(const QString& name);
    void FontSizeChosen(const QString& size);
    SbProject::LinkRepair RepairLink(SbProject& project, SbProject::LinkKind kind, int position);
    // mdiMainEditing.cpp: the colour tool and the alignment checks.
    void connectEditingTools();
    void showColorPalette();
    void applyPaletteColor(uint32_t bgr);

    UserInteraction& m_ui;
    bool fActivated = false;
    bool m_startDone = false;
    int32_t NextChildID = 0;
    QSplitter* m_split = nullptr;
    ProjectPane* m_pane = nullptr;
    AutosaveTimer* m_autosave = nullptr;
    std::unique_ptr<LockWaitDialog> m_lockWait;
    std::unique_ptr<ProjectSaver> m_saver;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_buttons; // Toolbar2 by key
    std::vector<RuleOf> m_menuRules;    // menu and context-menu items
    std::vector<RuleOf> m_buttonRules;  // toolbar buttons
    QList<QAction*> mnuFileRecent;
    QWidget* ColorPH = nullptr;
    QFrame* fraColor = nullptr;
    QLabel* lblToolColor = nullptr;
    QComboBox* cmbFontName = nullptr;
    QComboBox* cmbSize = nullptr;
    QLabel* lblCaretChord = nullptr;
};
