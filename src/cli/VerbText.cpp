#include "CliProject.h"
#include "CliVerb.h"
#include "model/SbProject.h"
#include "output/TextExport.h"

static int runText(const QCommandLineParser& args)
{
    const QStringList files = args.positionalArguments();
    const bool chords = args.isSet(QStringLiteral("chords"));
    const auto encoding = args.isSet(QStringLiteral("utf8")) ? textexport::Encoding::Utf8
                                                             : textexport::Encoding::Windows1252;
    SbProject project;
    if (!cliproject::load(project, files[0]))
        return 1;
    const auto mode = chords ? textexport::Mode::ChordsOverLyrics : textexport::Mode::Lyrics;
    const textexport::Result result =
        textexport::exportProject(project, mode, textexport::committedSongText, {}, encoding);
    if (!result.ok()) {
        cliErr(QStringLiteral("An unexpected error occurred while processing the file.\n%1\n")
                   .arg(result.error));
        return 1;
    }
    for (const QString& warning : result.warnings)
        cliErr(QStringLiteral("cantorelle-cli text: warning: ") + warning + QLatin1Char('\n'));
    if (const ::Result<void> written = textexport::writeDocument(files[1], result.bytes);
        !written) {
        cliErr(QStringLiteral("The text file could not be saved.\n\n%1\n").arg(written.error()));
        return 1;
    }
    return 0;
}

static const CliVerb
    textVerb({"text",
              "BOOK.sgb OUT.txt",
              2,
              2,
              "export the songs as a text document",
              {{"chords", "chord lines over lyric lines"},
               {"utf8", "write UTF-8 instead of Windows-1252, replacing nothing"}}},
             runText);
