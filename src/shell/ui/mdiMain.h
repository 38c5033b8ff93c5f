#pragma once
#include "base/Settings.h"
#include "editor/ui/SongWindowHost.h"
#include "model/SbProject.h"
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
struct CommandStates;
struct MenuInputs;
class AutosaveTimer;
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
//   mdiMainActions.cpp   the action table, menus and toolbars
//   mdiMainProject.cpp   New, Open, Save, Save as, Close project and the save prompt
//   mdiMainSongs.cpp     song windows, the Edit and Window menus, Songs and Layouts
//   mdiMainCommands.cpp  commands whose windows live elsewhere, one slot each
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

    bool fProjectOpen = false;
    std::unique_ptr<SbProject> CurrentProject;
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

    // --- Songs and Layouts commands (mdiMainSongs.cpp) ---
    void SongRename();
    void SongDelete();
    void LayoutAddNew();
    void LayoutRename();
    void LayoutDelete();

    void ShowHelpTopic(int context);
    void ShowAbout();

    // SongWindowHost
    SbProject* project() override { return CurrentProject.get(); }
    bool songWindowsMaximized() const override { return AppSettings.Maximized; }
    void setSongWindowsMaximized(bool maximized) override { AppSettings.Maximized = maximized; }
    void songWindowActivated(frmSong* window) override;
    void songWindowClosed(frmSong* window) override;
    std::optional<QString> selectedChord() const override;
    void layoutInForce(frmSong* window, const QString& layoutTitle,
                       const QString& keyName) override;
    void selectionFormatChanged(frmSong* window, const SelectionFormat& format) override;
    void undoStateChanged(frmSong* window) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeNewWindow(QMdiSubWindow* window, const QSize& room);
    QString suggestedNewProjectPath() const;
    friend struct MainMenuTable;
    // The facts the menu and toolbar rules read, taken from the current state.
    MenuInputs menuInputs() const;
    void applyMenuStates(const CommandStates& states);
    void applyToolbarStates(const CommandStates& states);
    // mdiMainSongs.cpp: the song a Songs command acts on: the one selected in the
    // tree when the command comes from the tree's menu or no song window is
    // active, else the active window's song; null when there is none.
    SongPtr commandTargetSong() const;
    // mdiMainProject.cpp: writes the project to its path, tells the user when that
    // fails (failureText, then the reason) and records the path among the recent
    // files when it succeeds. The caller commits the song windows it means to keep.
    bool writeProject(const QString& failureText);
    // mdiMainCommands.cpp: whether a song is shown in a song window.
    std::function<bool(const SbSong&)> songWindowIsOpen() const;
    // mdiMainActions.cpp
    void createActions();
    void createMenus();
    void createToolbars();
    void createFormatBoxes();
    QAction* makeAction(const QString& name, const QString& caption);
    // Runs a menu command, turning an unexpected exception into a message.
    void runGuarded(const QString& command, const std::function<void()>& work);

    void scheduleFirstActivation();
    void firstActivation();
    void fillFontList();
    void subWindowActivated(QMdiSubWindow* window);
    void showPopupMenu(const QPoint& globalPos);
    void refreshSongCaptions();
    bool showSavePrompt();

    // mdiMainSongs.cpp: Edit and Window menus
    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditSelectAll();
    void CloseSong();
    void fillWindowMenu();
    void tileWindows(bool oneAboveAnother);
    void arrangeIcons();

    // mdiMainCommands.cpp: commands built with their own windows, one slot each.
    void SongAddNew();
    void BookSetup();
    void FilePrint();
    void ExportPdf();
    void SongsLoadFromFile();
    void SongsImportChordPro();
    void SongsLinkInformation();
    void SongsCapo();
    void SongPreview();
    void LayoutsLoadFromFile();
    void LayoutsLinkInformation();
    void LayoutDeselectChord();
    void EditUndo();
    void EditRedo();
    void SetUndoButtons();
    void FormatFont();
    void FormatLeft();
    void FormatRight();
    void FormatCenter();
    void FormatIndent();
    void FormatOutdent();
    void FormatBold();
    void FormatItalic();
    void FormatUnderline();
    void FontNameChosen(const QString& name);
    void FontSizeChosen(const QString& size);
    void InsertChord();
    void InsertEmptyChord();
    void InsertLayoutMarker();
    void InsertPageBreak();
    void ToolsTranspose();
    void ToolsAdjustFonts();
    void ToolsContents();
    void ToolsImportSong();
    void ToolsSaveLyrics();
    void ToolsConvertToText();
    void ToolsExportChordPro();
    void ToolsBreakLinks();
    void ToolsOptions();
    void HelpTipOfTheDay();
    SbProject::LinkRepair RepairLink(SbProject& project, SbProject::LinkKind kind, int position);
    // mdiMainEditing.cpp: the colour tool and the alignment checks.
    void connectEditingTools();
    void showColorPalette();
    void applyPaletteColor(uint32_t bgr);
    void showAlignment(int alignment);

    UserInteraction& m_ui;
    bool fActivated = false;
    bool m_startDone = false;
    int32_t NextChildID = 0;
    QSplitter* m_split = nullptr;
    ProjectPane* m_pane = nullptr;
    AutosaveTimer* m_autosave = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_buttons; // Toolbar2 by key
    QList<QAction*> mnuFileRecent;
    QWidget* ColorPH = nullptr;
    QFrame* fraColor = nullptr;
    QLabel* lblToolColor = nullptr;
    QComboBox* cmbFontName = nullptr;
    QComboBox* cmbSize = nullptr;
};
