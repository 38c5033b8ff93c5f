#pragma once
#include "model/SbSong.h"

#include <QDialog>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;
class SbProject;

// What the save prompt does outside the project itself: close the song windows,
// ask for a file name, save the project the way the main window saves it and show
// the help topic.
struct SavePromptActions
{
    std::function<void()> closeSongWindows;
    std::function<bool()> setProjectPath;
    // Saves the project to its path and remembers it among the recent files; on
    // failure shows failureText with the reason and returns false.
    std::function<bool(const QString& failureText)> save;
    std::function<void()> showHelp;
};

// "Save songbook files": asked when a project with unsaved work is about to close.
// Lists the songbook (always kept) and every song with unsaved window edits; Yes
// keeps the chosen edits and saves, No drops everything, Cancel keeps it all open.
class frmSave : public QDialog
{
    Q_OBJECT
public:
    frmSave(SbProject& project, std::vector<SongPtr> editedSongs, SavePromptActions actions,
            QWidget* parent = nullptr);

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
    SavePromptActions m_actions;
    QListWidget* lstFiles = nullptr;
};
