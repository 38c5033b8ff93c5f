// The Songs "Import ChordPro..." and Tools "Export to ChordPro..." commands: the
// dialogs and messages around importFiles and exportBook.
#include "ChordProFiles.h"
#include "ExportStopNote.h"

#include "base/Translate.h"
#include "base/UserInteraction.h"
#include "model/Paths.h"
#include "model/SbProject.h"

#include <QDir>

namespace chordpro {
namespace {

// Made when a dialog opens, so that it is in the user's language.
QString chordProFilter()
{
    return trc("ChordProCommands", "ChordPro files (*.cho *.chopro *.chordpro *.crd *.pro);;"
                                   "Text files (*.txt);;All files (*)");
}

// The folder of the project file, where the dialogs start.
QString startFolder(const SbProject& project)
{
    // A project with an empty Path gives an empty string here, and QDir then puts the name
    // suggested on export in the working directory.
    return project.Path.isEmpty() ? QString() : FolderOfPath(project.Path);
}

} // namespace

std::vector<SongPtr> runImportCommand(SbProject& project, UserInteraction& ui)
{
    const QStringList files = ui.openFileNames(trc("ChordProCommands", "Import ChordPro"),
                                               chordProFilter(), startFolder(project));
    if (files.isEmpty())
        return {};
    // importFiles itself adds the songs to the project and marks it changed, so only the message
    // and the returned list are left to do here.
    ImportReport report = importFiles(project, files);
    if (!report.ok) {
        ui.message(trc("ChordProCommands", "Cantorelle could not import the ChordPro files; no "
                                           "song was added.\n\n%1")
                       .arg(report.error),
                   UserInteraction::Icon::Warning);
        return {};
    }
    if (report.added.empty())
        ui.message(trc("ChordProCommands", "The files hold no song."),
                   UserInteraction::Icon::Information);
    else
        ui.message(report.summary(), UserInteraction::Icon::Information);
    // The list is a member of a local, which a return does not move by itself; without std::move
    // the vector would be copied.
    return std::move(report.added);
}

bool runExportCommand(const SbProject& project, UserInteraction& ui, const PlainSongSource& source)
{
    const UserInteraction::Answer each = ui.message(
        trc("ChordProCommands", "Export each song to a file of its own?\n\nYes writes one file per "
                                "song into a folder; No writes the whole songbook into one file."),
        UserInteraction::Icon::Question, UserInteraction::Buttons::YesNoCancel);
    if (each == UserInteraction::Answer::Cancel)
        return false;
    QString target;
    if (each == UserInteraction::Answer::Yes) {
        target = ui.folderName(trc("ChordProCommands", "Export to ChordPro"), startFolder(project));
    } else {
        // Number 0 gives a name such as "0000-My_Book.cho", and mid(5) cuts the "0000-" to leave
        // "My_Book.cho". The cut relies on songFileName padding the number to four digits and
        // adding one dash.
        const QString suggested =
            QDir(startFolder(project)).filePath(songFileName(0, project.Title()).mid(5));
        target = ui.saveFileName(trc("ChordProCommands", "Export to ChordPro"), chordProFilter(),
                                 suggested);
        // exportBook tells one file from a folder by this ending: "book.txt" left as it is would
        // be made a folder with a file per song. It becomes "book.txt.cho".
        if (!target.isEmpty() && !target.endsWith(QLatin1String(".cho"), Qt::CaseInsensitive))
            target += QStringLiteral(".cho");
    }
    if (target.isEmpty())
        return false;
    const ExportResult result = exportBook(project, target, source);
    if (!result.ok) {
        // A folder export stops at the first song that fails and leaves the files before it in
        // place, so the note on what was written follows the error.
        ui.message(trc("ChordProCommands", "Cantorelle could not export the songbook.\n\n%1")
                           .arg(result.error) +
                       exportnote::writtenBeforeStop(project, target, result),
                   UserInteraction::Icon::Warning);
        return false;
    }
    const QString place = QDir::toNativeSeparators(target);
    // The path goes in by the last arg call, so a "%1" within a folder name is not taken for a
    // placeholder.
    ui.message(
        result.songs == 1
            ? trc("ChordProCommands", "1 song was exported to %1.").arg(place)
            : trc("ChordProCommands", "%1 songs were exported to %2.").arg(result.songs).arg(place),
        UserInteraction::Icon::Information);
    return true;
}

} // namespace chordpro
