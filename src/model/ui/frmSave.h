#pragma once
#include "model/SbSong.h"

#include <QDialog>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;
class SbProject;
class UserInteraction;

// What the save prompt does outside the project itself: close the song windows,
// ask for a file name, remember the saved file and show the help topic.
struct SavePromptActions
{
    std::function<void()> closeSongWindows;
    std::function<bool()> setProjectPath;
    std::function<void(const QString&)> addRecent;
    std::function<void()> showHelp;
};

// "Save songbook files": asked when a project with unsaved work is about to close.
// Lists the songbook (always kept) and every song with unsaved window edits; Yes
// keeps the chosen edits and saves, No drops everything, Cancel keeps it all open.
class frmSave : public QDialog
{
    Q_OBJECT
public:
    frmSave(SbProject& project, std::vector<SongPtr> editedSongs, UserInteraction& ui,
            SavePromptActions actions, QWidget* parent = nullptr);

    // True after Yes or No, false after Cancel or the close box.
    bool mayClose() const { return result() == QDialog::Accepted; }
    QListWidget* list() const { return lstFiles; }

    void Yes();
    void No();
    void Cancel();

private:
    void keepSongbookSelected();

    SbProject& m_project;
    std::vector<SongPtr> m_songs;
    UserInteraction& m_ui;
    SavePromptActions m_actions;
    QListWidget* lstFiles = nullptr;
};
