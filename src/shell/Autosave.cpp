#include "shell/Autosave.h"

#include "base/AppFolder.h"
#include "base/Translate.h"
#include "model/FileLock.h"
#include "model/Paths.h"
#include "model/SbProject.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

Autosave::Report Autosave::tick(SbProject* project, const Settings& settings)
{
    if (!project || !settings.Autosave)
        return {};
    ++AutosaveMinutes;
    if (AutosaveMinutes < settings.AutosaveFreq)
        return {Outcome::Counted, {}, {}};
    AutosaveMinutes = 0;

    Report result;
    result.path = copyPath(settings.AutosaveDir, project->Path);
    if (writeCopy(*project, result.path)) {
        result.outcome = Outcome::Saved;
        return result;
    }
    result.outcome = Outcome::Failed;
    result.message = trc("Autosave", "Cantorelle could not create an Autosave copy of '%1'.\n\n%2")
                         .arg(FileNameOfPath(project->Path), project->FileError);
    return result;
}

QString Autosave::bookFolderName(const QString& projectPath)
{
    if (projectPath.isEmpty())
        return {};
    const QByteArray where = QFileInfo(projectPath).absoluteFilePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex();
    return FileNameOfPath(projectPath) + QLatin1Char('-') + QString::fromLatin1(hash.left(8));
}

QString Autosave::copyPath(const QString& folder, const QString& projectPath)
{
    const QString name = QStringLiteral("Autosave copy of ") + FileNameOfPath(projectPath);
    // An empty folder would make the copy relative to wherever the program happens
    // to run; leave the path empty so the save fails with a clear reason instead.
    if (folder.isEmpty())
        return {};
    const QString book = bookFolderName(projectPath);
    return QDir(folder).filePath(book.isEmpty() ? name : book + QLatin1Char('/') + name);
}

bool Autosave::writeCopy(SbProject& project, const QString& path)
{
    const QString realPath = project.Path;
    const bool changed = project.Changed;
    // A copy is not a save of the book: the layouts keep their unsaved marks too.
    std::vector<bool> layoutsChanged;
    for (const LayoutPtr& layout : project.Layouts())
        layoutsChanged.push_back(layout->Changed);
    const FileStamp stamp = project.DiskStamp;
    bool ok = false;
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    if (path.isEmpty()) {
        project.FileError = trc("Autosave", "No autosave folder is set.");
    } else if (IsInAppFolder(folder)) {
        project.FileError =
            trc("Autosave", "The folder '%1' belongs to the program and is never written; "
                            "choose another folder for the autosave copies.")
                .arg(folder);
    } else if (!QDir().mkpath(folder)) {
        project.FileError = trc("Autosave", "Cannot create the folder '%1'.").arg(folder);
    } else {
        project.Path = path;
        // Links are not pushed, and the songs' working copies are what is written.
        ok = project.Save(false, true);
    }
    project.Path = realPath;
    project.Changed = changed;
    for (size_t i = 0; i < layoutsChanged.size() && i < project.Layouts().size(); ++i)
        project.Layouts()[i]->Changed = layoutsChanged[i];
    project.DiskStamp = stamp;
    return ok;
}

AutosaveTimer::AutosaveTimer(ProjectSource project, SettingsSource settings, QObject* parent)
    : QObject(parent), m_project(std::move(project)), m_settings(std::move(settings))
{
    m_timer.setInterval(60000);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_timer.start();
}

Autosave::Report AutosaveTimer::tick()
{
    // A save of the window waiting for another program's lock runs the event loop;
    // a copy then would save in the middle of that save.
    if (m_busy || FileLock::waitingOnThisThread())
        return {};
    m_busy = true;
    const Autosave::Report result = m_autosave.tick(m_project(), m_settings());
    if (result.outcome == Autosave::Outcome::Saved)
        Q_EMIT saved(result.path);
    else if (result.outcome == Autosave::Outcome::Failed)
        Q_EMIT failed(result.message);
    m_busy = false;
    return result;
}
