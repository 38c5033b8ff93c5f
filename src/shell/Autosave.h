#pragma once
#include "base/Settings.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

class SbProject;

// Periodic copies of the open project, with the unsaved edits of its song windows,
// into the autosave folder. The real file, the project's path and its changed state
// are never touched, and linked projects are not written.
class Autosave
{
public:
    enum class Outcome {
        Idle,    // no project open or autosave off: nothing counted
        Counted, // a minute counted, no copy due yet
        Saved,   // a copy was written
        Failed,  // a copy was due and could not be written; message says why
    };
    struct Report
    {
        Outcome outcome = Outcome::Idle;
        QString path;    // the copy's path when one was attempted
        QString message; // the warning for the user on failure
    };

    // Minutes since the last attempt. It carries over from one project to the next.
    int16_t AutosaveMinutes = 0;

    // One minute's tick. project is null when none is open.
    Report tick(SbProject* project, const Settings& settings);

    // The copy of projectPath in folder: "Autosave copy of " + its file name, in a
    // folder of the book's own (bookFolderName), so two books with the same file
    // name in different folders never overwrite each other's copy. A book never
    // saved has its copy in folder itself.
    static QString copyPath(const QString& folder, const QString& projectPath);
    // "Book.sgb-" and the first 8 hex digits of the SHA-256 of the book's absolute
    // path: the file name tells the user which book it is, the digits keep apart
    // books of the same name. Empty for a book never saved.
    static QString bookFolderName(const QString& projectPath);
    // Writes the copy now, making its folder when missing (never in the program's
    // own folder), and restores the project's path and changed state (its own and
    // its layouts') whatever happens. On failure false with the reason in the
    // project's FileError.
    static bool writeCopy(SbProject& project, const QString& path);
};

// The main window's one-minute timer around Autosave. The owner supplies the
// current project (null when none) and settings, and handles a failure, typically
// by showing the message and opening the Options dialog. A tick that comes while an
// earlier failure is still being handled (its message box open), or while a save
// waits for another program to finish saving, is skipped.
class AutosaveTimer : public QObject
{
    Q_OBJECT
public:
    using ProjectSource = std::function<SbProject*()>;
    using SettingsSource = std::function<const Settings&()>;

    AutosaveTimer(ProjectSource project, SettingsSource settings, QObject* parent = nullptr);

    Autosave& state() { return m_autosave; }
    QTimer& timer() { return m_timer; }
    // What the timer does every minute; public so that tests need not wait.
    Autosave::Report tick();

Q_SIGNALS:
    void failed(const QString& message);
    void saved(const QString& path);

private:
    ProjectSource m_project;
    SettingsSource m_settings;
    Autosave m_autosave;
    QTimer m_timer;
    bool m_busy = false;
};
