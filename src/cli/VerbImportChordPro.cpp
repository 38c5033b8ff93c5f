/*
 * Adds the songs of one or more ChordPro files to a book, which is locked, loaded or created,
 * filled and saved in that order.
 */
#include "CliProject.h"
#include "CliVerb.h"
#include "base/Translate.h"
#include "model/SbProject.h"
#include "tools/ChordProFiles.h"

namespace {

int runImportChordPro(const QCommandLineParser& parsed)
{
    const QStringList args = parsed.positionalArguments();
    const QString book = args.first();
    // The lock comes before loadOrCreate, so it also covers a book that does not exist yet.
    const auto lock = cliproject::lockBook(book);
    if (!lock)
        return 1;
    SbProject project;
    if (!cliproject::loadOrCreate(project, book))
        return 1;
    cliproject::growHeapsInLargeSteps();
    // The first argument is the book; the rest are the files to import.
    const chordpro::ImportReport report = chordpro::importFiles(project, args.mid(1));
    // Returning before the save leaves the book on disk as it was, even if importFiles had already
    // changed the project in memory.
    if (!report.ok) {
        cliErr(trc("cli", "import-chordpro: %1\nNo song was added.\n").arg(report.error));
        return 1;
    }
    if (!cliproject::save(project, book))
        return 1;
    cliOut(report.summary() + QLatin1Char('\n'));
    return 0;
}

} // namespace

static const CliVerb
    importChordProVerb({"import-chordpro",
                        "BOOK.sgb FILE.cho...",
                        2,
                        -1,
                        "add the songs of ChordPro files (the book is made when missing)",
                        {},
                        false},
                       runImportChordPro);
