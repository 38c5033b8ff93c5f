#include "CliProject.h"
#include "CliVerb.h"

#include "editor/SongTranspose.h"
#include "model/SbProject.h"

namespace {

const char* const kUsage = "usage: cantorelle-cli transpose FILE --song TITLE --by N\n";

struct TransposeArgs
{
    QString file;
    QString title;
    int semitones = 0;
};

bool parseArgs(const QStringList& args, TransposeArgs& out)
{
    bool haveTitle = false, haveAmount = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if ((arg == QLatin1String("--song") || arg == QLatin1String("--by")) &&
            i + 1 < args.size()) {
            const QString value = args[++i];
            if (arg == QLatin1String("--song")) {
                out.title = value;
                haveTitle = true;
                continue;
            }
            const transpose::Amount amount = transpose::parseAmount(value);
            if (amount.kind != transpose::Amount::Kind::Value) {
                cliErr(QStringLiteral("cantorelle-cli: --by needs a number of semitones\n"));
                return false;
            }
            out.semitones = amount.semitones;
            haveAmount = true;
        } else if (!arg.startsWith(QLatin1String("--")) && out.file.isEmpty()) {
            out.file = arg;
        } else {
            return false;
        }
    }
    return !out.file.isEmpty() && haveTitle && haveAmount;
}

int runTranspose(const QStringList& args)
{
    TransposeArgs a;
    if (!parseArgs(args, a)) {
        cliErr(QString::fromLatin1(kUsage));
        return 2;
    }
    SbProject project;
    if (!cliproject::load(project, a.file))
        return 1;
    const SongPtr song = project.Song(a.title);
    if (!song) {
        cliErr(QStringLiteral("cantorelle-cli: %1: there is no song titled \"%2\"\n")
                   .arg(a.file, a.title));
        return 1;
    }
    const transpose::Result result = transpose::transposeSong(*song, a.semitones);
    if (!result.error.isEmpty()) {
        QString message = result.error;
        message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        cliErr(QStringLiteral("cantorelle-cli: %1: %2\n").arg(a.file, message));
        return 1;
    }
    if (result.chordsChanged + result.keysChanged > 0 && !cliproject::save(project, a.file))
        return 1;
    cliOut(QStringLiteral("%1: %2 chords and %3 layout markers changed\n")
               .arg(a.title)
               .arg(result.chordsChanged)
               .arg(result.keysChanged));
    if (!song->SharePath.isEmpty())
        cliErr(QStringLiteral("note: \"%1\" is linked to another songbook, which was not changed\n")
                   .arg(a.title));
    return 0;
}

} // namespace

static const CliVerb
    transposeVerb("transpose",
                  "transpose FILE --song TITLE --by N   move a song's chords by N semitones",
                  runTranspose);
