/*
 * Puts the link dialogs behind plain functions: each builds its dialog on the stack, hands it to
 * the runner, and reads the result from the dialog once the runner returns. The same frmLink
 * serves both the repair of an unresolved link and the information command; its fCancel argument
 * tells the two uses apart. Changes to the project are made by the dialogs and by the functions
 * they call, while the functions here mostly set the changed mark and pass results on.
 */
#include "LinkCommands.h"

#include "base/UserInteraction.h"
#include "model/LinkInfo.h"
#include "model/Paths.h"
#include "model/ui/frmLink.h"
#include "model/ui/frmSelectObjects.h"

namespace linkcommands {

DialogRunner execRunner()
{
    return [](QDialog& dialog) { return dialog.exec(); };
}

SbProject::UnresolvedLinkHandler linkDialogHandler(QWidget* parent, UserInteraction& ui,
                                                   DialogRunner run)
{
    // The handler keeps parent as a plain pointer and ui by reference, so both must outlive it;
    // the runner is copied in.
    return [parent, &ui, run](SbProject& project, SbProject::LinkKind kind, int position) {
        frmLink dialog(project, kind, position, true, ui, parent);
        run(dialog);
        // fCancel() starts as true here, so closing the dialog by its frame answers Cancel too. A
        // relink or a broken link turns it false and lets the caller continue.
        return dialog.fCancel() ? SbProject::LinkRepair::Cancel : SbProject::LinkRepair::Continue;
    };
}

bool LinkOutcome::linked() const
{
    // When there is a song it decides alone; the layout is looked at otherwise, and an outcome
    // with neither is not linked.
    return song ? !song->SharePath.isEmpty() : layout && !layout->SharePath.isEmpty();
}

LinkOutcome showLinkInformation(QWidget* parent, SbProject& project, SbProject::LinkKind kind,
                                int position, UserInteraction& ui, DialogRunner run)
{
    frmLink dialog(project, kind, position, false, ui, parent);
    run(dialog);
    // Read after run(), because a relink can put another object in place of the one the dialog
    // started with.
    LinkOutcome outcome{dialog.relinked(), dialog.broken(), dialog.song(), dialog.layout(),
                        dialog.alsoRelinked()};
    if (kind == SbProject::LinkKind::Layout || outcome.relinked || outcome.broken)
        project.Changed = true;
    return outcome;
}

bool breakAllLinks(SbProject& project, UserInteraction& ui)
{
    if (ui.message(breakAllLinksQuestion(), UserInteraction::Icon::Warning,
                   UserInteraction::Buttons::YesNo) != UserInteraction::Answer::Yes)
        return false;
    BreakAllLinks(project);
    return true;
}

std::vector<loadfrom::Added> loadFromFile(QWidget* parent, SbProject& project,
                                          SbProject::LinkKind kind, UserInteraction& ui,
                                          DialogRunner run)
{
    // The other songbooks most likely lie beside this one.
    const QString path =
        ui.openFileName(QObject::tr("Load from file"), QObject::tr("Cantorelle Projects (*.sgb)"),
                        project.Path.isEmpty() ? QString() : FolderOfPath(project.Path));
    if (path.isEmpty())
        return {};
    // Declared before the dialog that works on it, so it is destroyed after the dialog.
    SbProject other;
    other.Path = path;
    if (!other.Load()) {
        ui.message(loadfrom::openFailedMessage(path, other.FileError),
                   UserInteraction::Icon::Warning);
        // A failed load leaves as a cancelled file dialog does, with nothing added and
        // project.Changed untouched.
        return {};
    }
    frmSelectObjects dialog(project, other, kind, ui, parent);
    run(dialog);
    project.Changed = true;
    return dialog.added();
}

} // namespace linkcommands
