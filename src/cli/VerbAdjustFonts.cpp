/*
 * Changes fonts in one song or in every song of a book and writes the book back in place. The
 * arguments are read and checked before the book is touched; then the book is locked, loaded,
 * adjusted song by song and saved if anything changed. Bad arguments exit with 2, later failures
 * with 1.
 */
#include "AdjustFontsArgs.h"
#include "CliProject.h"
#include "CliVerb.h"

#include "base/Translate.h"
#include "model/SbProject.h"
#include "tools/FontAdjust.h"

namespace {

int runAdjustFonts(const QCommandLineParser& args)
{
    AdjustFontsArgs a;
    QString error;
    if (!readAdjustFontsArgs(args, a, error)) {
        cliErr(QStringLiteral("cantorelle-cli adjust-fonts: %1\n").arg(error));
        return 2;
    }
    if (const auto failure = fontadjust::check(a.choices)) {
        cliErr(QStringLiteral("cantorelle-cli: %1\n").arg(failure->message));
        return 2;
    }
    // Taken before the load and held to the end of the function, so the save cannot overwrite a
    // change made after the load.
    const auto lock = cliproject::lockBook(a.file);
    if (!lock)
        return 1;
    SbProject project;
    if (!cliproject::load(project, a.file))
        return 1;
    // This copies the list of pointers, not the songs: adjusting through it changes the project's
    // own songs, which save then writes.
    std::vector<SongPtr> songs = project.Songs();
    if (!a.song.isEmpty()) {
        const SongPtr one = project.Song(a.song);
        if (!one) {
            cliErr(trc("cli", "cantorelle-cli: %1: there is no song titled \"%2\"\n")
                       .arg(a.file, a.song));
            return 1;
        }
        songs = {one};
    }
    const fontadjust::Request request = fontadjust::toRequest(a.choices);
    int changed = 0, failed = 0;
    for (const SongPtr& song : songs) {
        // A song that fails is reported and counted, and the loop goes on with the rest.
        const Result<fontadjust::Outcome> adjusted = fontadjust::adjustSongText(*song, request);
        if (!adjusted) {
            ++failed;
            cliErr(trc("cli", "cantorelle-cli: \"%1\" was left alone: %2\n")
                       .arg(song->Title(), adjusted.error()));
        } else if (adjusted->changed()) {
            ++changed;
        }
    }
    // An unchanged book is not written again. With three songs changed and one failed, the three
    // are saved and the exit code is still 1.
    if (changed > 0 && !cliproject::save(project, a.file))
        return 1;
    // The total is the number of songs tried, so with --song it is 1.
    cliOut(trc("cli", "%1 of %2 songs changed\n").arg(changed).arg(songs.size()));
    return failed > 0 ? 1 : 0;
}

} // namespace

// Searches pick the text to change (none: all text); changes say what it becomes.
static const CliVerb adjustFontsVerb(
    {"adjust-fonts",
     "FILE",
     1,
     1,
     "change the fonts of songs: text matching every --find-* option takes every --set-* one",
     {{"song", "only this song (default: every song)", "TITLE"},
      {"find-name", "search: font name", "NAME"},
      {"find-size", "search: size in points", "N"},
      {"find-bold", "search: bold", "on|off"},
      {"find-italic", "search: italic", "on|off"},
      {"find-underline", "search: underline", "on|off"},
      {"find-color", "search: colour", "#RRGGBB"},
      {"set-name", "change: font name", "NAME"},
      {"set-size", "change: size in points", "N"},
      {"set-bold", "change: bold", "on|off"},
      {"set-italic", "change: italic", "on|off"},
      {"set-underline", "change: underline", "on|off"},
      {"set-color", "change: colour", "#RRGGBB"}}},
    runAdjustFonts);
