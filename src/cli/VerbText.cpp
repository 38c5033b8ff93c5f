#include "CliProject.h"
#include "CliVerb.h"
#include "model/SbProject.h"
#include "output/TextExport.h"

static int runText(const QStringList& args)
{
    QStringList files;
    bool chords = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--chords"))
            chords = true;
        else if (a.startsWith(QLatin1String("--"))) {
            cliErr(QStringLiteral("text: unknown option %1\n").arg(a));
            return 2;
        } else
            files << a;
    }
    if (files.size() != 2) {
        cliErr(QStringLiteral("usage: cantorelle-cli text BOOK.sgb OUT.txt [--chords]\n"));
        return 2;
    }
    SbProject project;
    if (!cliproject::load(project, files[0]))
        return 1;
    const auto mode = chords ? textexport::Mode::ChordsOverLyrics : textexport::Mode::Lyrics;
    const textexport::Result result = textexport::exportProject(project, mode);
    if (!result.ok()) {
        cliErr(QStringLiteral("An unexpected error occurred while processing the file.\n%1\n")
                   .arg(result.error));
        return 1;
    }
    QString error;
    if (!textexport::writeDocument(files[1], result.bytes, &error)) {
        cliErr(QStringLiteral("The text file could not be saved.\n\n%1\n").arg(error));
        return 1;
    }
    return 0;
}

static const CliVerb
    textVerb("text", "text BOOK.sgb OUT.txt [--chords]   export the songs as a text document",
             runText);
