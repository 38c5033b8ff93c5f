// A book changed on disk by another program: the save that asks before replacing
// it, the question when the window becomes active, and reloading the file.
#include "base/UserInteraction.h"
#include "editor/ui/frmSong.h"
#include "mdiMain.h"
#include "model/ui/LockWaitDialog.h"
#include "shell/ProjectSaver.h"
#include "shell/ProjectTree.h"

void mdiMain::createDiskChangeHandling()
{
    // Every save on this thread (the book, links, exports, autosave) that waits for
    // another program keeps the window painting and offers Cancel.
    m_lockWait = std::make_unique<LockWaitDialog>(this);
    ProjectSaver::Actions actions;
    actions.reload = [this] { return ReloadProject(); };
    actions.choosePath = [this] { return SetProjectPath(); };
    m_saver = std::make_unique<ProjectSaver>(m_ui, std::move(actions));
}

void mdiMain::checkDiskChanges()
{
    if (SbProject* project = openProject(); project && isActiveWindow())
        m_saver->checkOnActivation(project);
}

bool mdiMain::ReloadProject()
{
    if (!openProject())
        return false;
    auto project = std::make_unique<SbProject>();
    project->Path = CurrentProject->Path;
    if (!project->Load()) {
        m_ui.message(
            tr("Cantorelle could not open the project file.\n\n%1").arg(project->FileError),
            UserInteraction::Icon::Warning);
        return false;
    }
    for (frmSong* w : ChildWindows.windows())
        w->closeWithoutQuestion();
    adoptLoadedProject(std::move(project));
    return true;
}

void mdiMain::adoptLoadedProject(std::unique_ptr<SbProject> project)
{
    CurrentProject = std::move(project);
    CurrentProject->Link([this](SbProject& p, SbProject::LinkKind kind, int position) {
        return RepairLink(p, kind, position);
    });
    // Titles used twice would make one of the two unreachable; rename the later ones.
    const QStringList renamed = projecttree::makeTitlesUnique(*CurrentProject);
    ShowLayout(projecttree::firstLayout(*CurrentProject));
    ShowProject();
    if (!renamed.isEmpty()) {
        // Thousands of renames fit a scrolling list, not a message box.
        ReportList list;
        for (const QString& line : renamed)
            list.rows.push_back({line});
        m_ui.report(tr("Some titles in this songbook were used twice. So that each song "
                       "and layout can be told apart, these were renamed:"),
                    list, QString(), UserInteraction::Icon::Information);
    }
}
