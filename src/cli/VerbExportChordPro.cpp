/*
 * Writes the songs of a book as ChordPro, to a folder or to one file. The verb loads the book,
 * hands it to exportBook and reports the counts or the error.
 */
#include "CliProject.h"
#include "CliVerb.h"
#include "base/Translate.h"
#include "model/SbProject.h"
#include "tools/ChordProFiles.h"
#include "tools/ExportStopNote.h"

namespace {

int runExportChordPro(const QCommandLineParser& parsed)
{
    const QStringList args = parsed.positionalArguments();
    SbProject project;
    // No lock is taken, because this verb does not save the book.
    if (!cliproject::load(project, args[0]))
        return 1;
    cliproject::growHeapsInLargeSteps();
    const chordpro::ExportResult result = chordpro::exportBook(project, args[1]);
    if (!result.ok) {
        // The note from writtenBeforeStop is appended directly to the error, with no separator
        // here.
        cliErr(QStringLiteral("export-chordpro: %1%2\n")
                   .arg(result.error, exportnote::writtenBeforeStop(project, args[1], result)));
        return 1;
    }
    cliOut(trc("cli", "%1 songs written to %2 file(s).\n").arg(result.songs).arg(result.files));
    return 0;
}

} // namespace

static const CliVerb exportChordProVerb(
    {"export-chordpro",
     "BOOK.sgb OUT",
     2,
     2,
     "write the songs as ChordPro: OUT a folder (a NNNN-title.cho per song) or a .cho file "
     "(the whole book)",
     {},
     false},
    runExportChordPro);
