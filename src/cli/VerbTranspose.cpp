/*
 * Moves the chords of one song by a number of semitones and saves the songbook in place. The
 * arguments are checked before the book is locked; then the book is loaded, the song is found by
 * its title and changed in memory, and the file is written back if something changed.
 */
#include "CliProject.h"
#include "CliVerb.h"

#include "base/Translate.h"
#include "editor/SongTranspose.h"
#include "model/SbProject.h"

namespace {

struct TransposeArgs
{
    QString file;
    QString title;
    int semitones = 0;
};

int runTranspose(const QCommandLineParser& args)
{
    const QString file = args.positionalArguments().first();
    // The counts in the verb's spec cover positional arguments, so the two required options are
    // checked here.
    if (!args.isSet(QStringLiteral("song")) || !args.isSet(QStringLiteral("by"))) {
        cliErr(trc("cli", "cantorelle-cli transpose: --song and --by are required\n"));
        return 2;
    }
    const QString title = args.value(QStringLiteral("song"));
    const transpose::Amount amount = transpose::parseAmount(args.value(QStringLiteral("by")));
    if (amount.kind != transpose::Amount::Kind::Value) {
        cliErr(trc("cli", "cantorelle-cli transpose: --by needs a number of semitones\n"));
        return 2;
    }
    const TransposeArgs a{file, title, amount.semitones};
    // Taken before loading and held until the function returns, so that load, change and save fall
    // under one lock.
    const auto lock = cliproject::lockBook(a.file);
    if (!lock)
        return 1;
    SbProject project;
    if (!cliproject::load(project, a.file))
        return 1;
    const SongPtr song = project.Song(a.title);
    if (!song) {
        cliErr(trc("cli", "cantorelle-cli: %1: there is no song titled \"%2\"\n")
                   .arg(a.file, a.title));
        return 1;
    }
    // This changes the song held by project, which is why saving project below writes the result.
    // An error returns before that save, so the file keeps its old content.
    const transpose::Outcome result = transpose::transposeSong(*song, a.semitones);
    if (!result.error.isEmpty()) {
        QString message = result.error;
        message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        cliErr(QStringLiteral("cantorelle-cli: %1: %2\n").arg(a.file, message));
        return 1;
    }
    // With 0 chords and 2 markers changed the sum is 2 and the book is saved; with a sum of 0 the
    // file is not rewritten.
    if (result.chordsChanged + result.keysChanged > 0 && !cliproject::save(project, a.file))
        return 1;
    cliOut(trc("cli", "%1: %2 chords and %3 layout markers changed\n")
               .arg(a.title)
               .arg(result.chordsChanged)
               .arg(result.keysChanged));
    if (!song->SharePath.isEmpty())
        cliErr(trc("cli", "note: \"%1\" is linked to another songbook, which was not changed\n")
                   .arg(a.title));
    return 0;
}

} // namespace

static const CliVerb transposeVerb({"transpose",
                                    "FILE",
                                    1,
                                    1,
                                    "move a song's chords by N semitones",
                                    {{"song", "the song's title (required)", "TITLE"},
                                     {"by", "semitones, negative to go down (required)", "N"}}},
                                   runTranspose);
