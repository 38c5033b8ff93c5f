// Project commands: New, Open, recent files, Save, Save as, Close project and the
// save-changes prompt.
#include "ProjectPane.h"
#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "editor/ui/frmSong.h"
#include "mdiMain.h"
#include "model/Paths.h"
#include "model/ui/frmSave.h"
#include "shell/ProjectSaver.h"
#include "shell/ProjectTree.h"

#include <QDir>
#include <QMdiArea>

namespace {

// Made when a dialog opens, so that it is in the user's language.
QString projectFilter()
{
    return mdiMain::tr("Cantorelle Projects (*.sgb)");
}
const QLatin1String kExtension(".sgb");

} // namespace

void mdiMain::NewProject()
{
    if (fProjectOpen && !CloseProject())
        return;
    auto project = std::make_unique<SbProject>();
    project->CreateEmpty();
    CurrentProject = std::move(project);
    ShowLayout(projecttree::firstLayout(*CurrentProject));
    ShowProject();
}

void mdiMain::OpenProject(const QString& path)
{
    QString file = path;
    if (file.isEmpty()) {
        file = m_ui.openFileName(tr("Open project"), projectFilter(), RecentFiles.FileName(0));
        if (file.isEmpty())
            return;
    }
    if (fProjectOpen && !CloseProject())
        return;
    auto project = std::make_unique<SbProject>();
    project->Path = file;
    if (!project->Load()) {
        m_ui.message(
            tr("Cantorelle could not open the project file.\n\n%1").arg(project->FileError),
            UserInteraction::Icon::Warning);
        return;
    }
    RecentFiles.AddRecent(project->Path);
    adoptLoadedProject(std::move(project));
}

void mdiMain::OpenRecent(int index)
{
    const QString path = RecentFiles.FileName(index);
    if (path.isEmpty())
        return;
    OpenProject(path);
}

// A songbook never saved is offered under its title beside the most recent
// songbook (the home folder on a first run), not in the folder the program
// happened to be started from.
QString mdiMain::suggestedNewProjectPath() const
{
    const QString recent = RecentFiles.FileName(0);
    const QString folder = recent.isEmpty() ? QDir::homePath() : FolderOfPath(recent);
    return QDir(folder).filePath(FileNameFromTitle(CurrentProject->Title()) + kExtension);
}

bool mdiMain::SetProjectPath()
{
    if (!openProject())
        return false;
    QString suggested = CurrentProject->Path;
    if (suggested.isEmpty())
        suggested = suggestedNewProjectPath();
    QString file = m_ui.saveFileName(tr("Save project"), projectFilter(), suggested);
    if (file.isEmpty())
        return false;
    // The dialog's default extension: a name typed without one gets ".sgb".
    if (!file.endsWith(kExtension, Qt::CaseInsensitive) &&
        !file.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')))
        file += kExtension;
    CurrentProject->Path = file;
    return true;
}

void mdiMain::CommitSongWindows()
{
    for (frmSong* w : ChildWindows.windows())
        w->Commit();
}

bool mdiMain::writeProject(const QString& failureText, bool offerReload)
{
    // Compares the file with the version read before replacing it, under its lock.
    if (m_saver->save(*CurrentProject, failureText, offerReload) != ProjectSaver::Outcome::Saved)
        return false;
    RecentFiles.AddRecent(CurrentProject->Path);
    return true;
}

bool mdiMain::SaveProject()
{
    if (!openProject())
        return false;
    if (CurrentProject->Path.isEmpty() && !SetProjectPath())
        return false;
    CommitSongWindows();
    return writeProject(tr("Cantorelle could not save the project file."), true);
}

bool mdiMain::SaveProjectAs()
{
    if (!openProject() || !SetProjectPath())
        return false;
    CommitSongWindows();
    return writeProject(tr("Cantorelle could not save the project file."), true);
}

bool mdiMain::showSavePrompt()
{
    std::vector<SongPtr> edited;
    for (frmSong* w : ChildWindows.windows())
        edited.push_back(w->Song);
    SavePromptActions actions;
    actions.closeSongWindows = [this] {
        for (frmSong* w : ChildWindows.windows())
            w->closeWithoutQuestion();
    };
    actions.setProjectPath = [this] { return SetProjectPath(); };
    // The prompt has already kept the chosen windows' edits and closed the windows.
    actions.save = [this](const QString& failureText) { return writeProject(failureText); };
    actions.showHelp = [this] { ShowHelpTopic(HelpContext::SaveChanges); };
    frmSave prompt(*CurrentProject, std::move(edited), std::move(actions), this);
    runDialog(prompt);
    return prompt.mayClose();
}

bool mdiMain::CloseProject()
{
    if (!openProject())
        return true;
    // A name still being typed in the tree is part of the book the prompt names.
    m_pane->commitLabelEdit();
    for (frmSong* w : ChildWindows.windows())
        if (!w->fChanged)
            w->close();
    bool layoutChanged = false;
    for (const LayoutPtr& l : CurrentProject->Layouts())
        layoutChanged = layoutChanged || l->Changed;
    if (CurrentProject->Changed || !ChildWindows.isEmpty() || layoutChanged) {
        if (!showSavePrompt())
            return false;
    }
    // Anything still open (a window the prompt could not close) goes without asking.
    for (frmSong* w : ChildWindows.windows())
        w->closeWithoutQuestion();
    m_pane->hide();
    fProjectOpen = false;
    CurrentProject.reset();
    UpdateCommands();
    return true;
}

void mdiMain::CloseProjectCommand()
{
    CloseProject();
}
