/*
 * Saves a songbook without silently replacing a version that something else wrote to the same
 * file. save takes the file's lock, compares stamps, asks the user if they differ, and goes round
 * again after an answer that lets the save continue. checkOnActivation makes the same comparison
 * outside a save. Questions and warnings go through the UserInteraction passed in, while reloading
 * and choosing a path are left to the two callbacks.
 */
#include "ProjectSaver.h"

#include "base/Translate.h"
#include "base/UserInteraction.h"
#include "model/FileLock.h"
#include "model/SbProject.h"

namespace {

QString changedText(const QString& path)
{
    return trc("ProjectSaver",
               "The songbook file '%1' was changed by another program since Cantorelle "
               "opened or last saved it.")
        .arg(path);
}

} // namespace

ProjectSaver::ProjectSaver(UserInteraction& ui, Actions actions)
    : m_ui(ui), m_actions(std::move(actions))
{
}

bool ProjectSaver::changedOnDisk(const SbProject& project)
{
    // A stamp taken from another path says nothing about this one, so it is not reported as a
    // change.
    if (project.Path.isEmpty() || project.DiskStamp.path != project.Path)
        return false;
    const FileStamp now = FileStamp::of(project.Path);
    return now.exists && now != project.DiskStamp;
}

ProjectSaver::Outcome ProjectSaver::save(SbProject& project, const QString& failureText,
                                         bool offerReload)
{
    auto fail = [&](const QString& reason) {
        m_ui.message(failureText + QStringLiteral("\n\n") + reason, UserInteraction::Icon::Warning);
        return Outcome::Failed;
    };
    // Without a path there is no file to lock or compare, so the project's Save is called
    // directly.
    if (project.Path.isEmpty()) // the project's own message
        return project.Save(false, false) ? Outcome::Saved : fail(project.FileError);
    FileStamp overwrite; // a version of the file the user chose to replace
    for (;;) {
        Result<FileLock> lock = FileLock::acquire(project.Path);
        if (!lock)
            return fail(lock.error());
        // A changed file passes only when it is exactly the version the user agreed to replace. If
        // yet another version was written while the question was open, the stamps differ and the
        // question comes again.
        if (changedOnDisk(project) && FileStamp::of(project.Path) != overwrite) {
            const FileStamp seen = FileStamp::of(project.Path);
            // Not held while the user thinks: another program may save meanwhile, and
            // the file is compared again before this save goes on.
            lock->release();
            QStringList choices;
            QString text = changedText(project.Path) + QStringLiteral("\n\n");
            if (offerReload) {
                choices << trc("ProjectSaver", "Reload");
                text += trc("ProjectSaver", "Reload: open that version and drop the changes made "
                                            "here.\n");
            }
            choices << trc("ProjectSaver", "Save Anyway") << trc("ProjectSaver", "Save As...")
                    << trc("ProjectSaver", "Cancel");
            text +=
                trc("ProjectSaver", "Save Anyway: replace that version with this one; the other "
                                    "program's changes are lost.\nSave As: keep both, saving this "
                                    "one under another name.");
            const int index = m_ui.choose(text, choices, UserInteraction::Icon::Warning);
            // The position of a choice depends on offerReload, so the answer is matched by its
            // text. An index outside the list counts as Cancel.
            const QString choice = index >= 0 && index < choices.size()
                                       ? choices[index]
                                       : trc("ProjectSaver", "Cancel");
            // The callback may be unset, which counts as a failed reload.
            if (choice == trc("ProjectSaver", "Reload"))
                return m_actions.reload && m_actions.reload() ? Outcome::Reloaded : Outcome::Failed;
            if (choice == trc("ProjectSaver", "Save Anyway")) {
                overwrite = seen;
                continue;
            }
            if (choice == trc("ProjectSaver", "Save As...")) {
                if (!m_actions.choosePath || !m_actions.choosePath())
                    return Outcome::Cancelled;
                // Back to the top, since the new path needs its own lock and comparison.
                continue;
            }
            return Outcome::Cancelled;
        }
        if (!project.Save(false, false))
            return fail(project.FileError);
        lock->release();
        // Pushed without this file's lock: a book linked back into this one and saved
        // at the same moment never waits for it.
        project.PushLinks(&m_ui);
        return Outcome::Saved;
    }
}

bool ProjectSaver::checkOnActivation(SbProject* project)
{
    if (m_asking || !project || !changedOnDisk(*project))
        return false;
    const FileStamp now = FileStamp::of(project->Path);
    if (now == m_seenAtActivation)
        return false;
    // Noted before asking, so either answer settles this version and only a different stamp asks
    // again.
    m_seenAtActivation = now;
    // Stops a second question if the window is activated again while this one is open.
    m_asking = true;
    const int index =
        m_ui.choose(changedText(project->Path) +
                        trc("ProjectSaver",
                            "\n\nReload: open that version and drop the changes made here.\nKeep "
                            "Editing: go on with this version; saving it will ask again."),
                    {trc("ProjectSaver", "Reload"), trc("ProjectSaver", "Keep Editing")},
                    UserInteraction::Icon::Warning);
    m_asking = false;
    return index == 0 && m_actions.reload && m_actions.reload();
}
