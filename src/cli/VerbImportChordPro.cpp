#include "CliProject.h"
#include "CliVerb.h"
#include "base/Translate.h"
#include "model/SbProject.h"
#include "tools/ChordProFiles.h"

#include <malloc.h>

namespace {

int runImportChordPro(const QCommandLineParser& parsed)
{
    const QStringList args = parsed.positionalArguments();
    const QString book = args.first();
    const auto lock = cliproject::lockBook(book);
    if (!lock)
        return 1;
    SbProject project;
    if (!cliproject::loadOrCreate(project, book))
        return 1;
    // The songs are made on worker threads, each allocating from a heap of its own that
    // the C library grows by what one request lacks: a system call for nearly every
    // song, each stopping every thread to flush its mappings. Growing 16 MB at a time
    // makes that rare (pages are still taken only when used), and blocks up to 32 MB
    // from the heaps keep the huge-page advice the import gives them.
    mallopt(M_TOP_PAD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    const chordpro::ImportReport report = chordpro::importFiles(project, args.mid(1));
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
