/*
 * Exports the songs of a songbook to a text document. runText checks the options first, then loads
 * the book, renders it to bytes in memory and writes them out as the last step, so an earlier
 * failure leaves the output file untouched. The static verb object joins runText to its name,
 * argument count and options.
 */
#include "ChordDisplayArgs.h"
#include "CliProject.h"
#include "CliVerb.h"
#include "base/Translate.h"
#include "model/SbProject.h"
#include "output/TextExport.h"

static int runText(const QCommandLineParser& args)
{
    const QStringList files = args.positionalArguments();
    const bool chords = args.isSet(QStringLiteral("chords"));
    const auto encoding = args.isSet(QStringLiteral("utf8")) ? textexport::Encoding::Utf8
                                                             : textexport::Encoding::Windows1252;
    // A bad option ends with 2, the status for wrong usage; failures of the work itself end with
    // 1.
    const Result<ChordDisplay> display = readChordDisplay(args, false);
    if (!display) {
        cliErr(QStringLiteral("cantorelle-cli text: ") + display.error() + QLatin1Char('\n'));
        return 2;
    }
    SbProject project;
    if (!cliproject::load(project, files[0]))
        return 1;
    const auto mode = chords ? textexport::Mode::ChordsOverLyrics : textexport::Mode::Lyrics;
    const Result<textexport::Outcome> result = textexport::exportProject(
        project, mode, textexport::committedSongText, {}, encoding, *display);
    if (!result) {
        cliErr(trc("cli", "An unexpected error occurred while processing the file.\n%1\n")
                   .arg(result.error()));
        return 1;
    }
    // Warnings do not stop the export: the document is still written, and the status is 0 if that
    // succeeds.
    for (const QString& warning : result->warnings)
        cliErr(QStringLiteral("cantorelle-cli text: warning: ") + warning + QLatin1Char('\n'));
    if (const Result<void> written = textexport::writeDocument(files[1], result->bytes); !written) {
        cliErr(trc("cli", "The text file could not be saved.\n\n%1\n").arg(written.error()));
        return 1;
    }
    return 0;
}

static std::vector<CliOption> textOptions()
{
    std::vector<CliOption> options = {
        {"chords", "chord lines over lyric lines (shown as the options below say)"},
        {"utf8", "write UTF-8 instead of Windows-1252, replacing nothing"}};
    // runText passes the same false to readChordDisplay; keep the two alike so that the options
    // offered match those read.
    for (const CliOption& o : chordDisplayOptions(false))
        options.push_back(o);
    return options;
}

static const CliVerb textVerb({"text", "BOOK.sgb OUT.txt", 2, 2,
                               "export the songs as a text document", textOptions()},
                              runText);
