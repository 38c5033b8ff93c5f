#include "AdjustFontsArgs.h"
#include "CliProject.h"
#include "CliVerb.h"

#include "model/SbProject.h"
#include "tools/FontAdjust.h"

namespace {

int runAdjustFonts(const QStringList& args)
{
    AdjustFontsArgs a;
    QString error;
    if (!parseAdjustFontsArgs(args, a, error)) {
        cliErr(QStringLiteral("cantorelle-cli: %1\n%2")
                   .arg(error, QString::fromLatin1(kAdjustFontsUsage)));
        return 2;
    }
    if (const auto failure = fontadjust::check(a.choices)) {
        cliErr(QStringLiteral("cantorelle-cli: %1\n").arg(failure->message));
        return 2;
    }
    SbProject project;
    if (!cliproject::load(project, a.file))
        return 1;
    std::vector<SongPtr> songs = project.Songs();
    if (!a.song.isEmpty()) {
        const SongPtr one = project.Song(a.song);
        if (!one) {
            cliErr(QStringLiteral("cantorelle-cli: %1: there is no song titled \"%2\"\n")
                       .arg(a.file, a.song));
            return 1;
        }
        songs = {one};
    }
    const fontadjust::Request request = fontadjust::toRequest(a.choices);
    int changed = 0, failed = 0;
    for (const SongPtr& song : songs) {
        QString why;
        if (fontadjust::adjustSongText(*song, request, {}, &why).changed()) {
            ++changed;
        } else if (!why.isEmpty()) {
            ++failed;
            cliErr(QStringLiteral("cantorelle-cli: \"%1\" was left alone: %2\n")
                       .arg(song->Title(), why));
        }
    }
    if (changed > 0 && !cliproject::save(project, a.file))
        return 1;
    cliOut(QStringLiteral("%1 of %2 songs changed\n").arg(changed).arg(songs.size()));
    return failed > 0 ? 1 : 0;
}

} // namespace

static const CliVerb adjustFontsVerb(
    "adjust-fonts",
    "adjust-fonts FILE [--song TITLE] --find-ATTR V... --set-ATTR V...   change fonts of songs",
    runAdjustFonts);
