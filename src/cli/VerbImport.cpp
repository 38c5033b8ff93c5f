#include "CliProject.h"
#include "CliVerb.h"
#include "base/Translate.h"
#include "model/InputFile.h"
#include "model/SbProject.h"
#include "model/SongTitles.h"
#include "model/Win1252.h"
#include "tools/ImportText.h"

#include <QTextDocument>

namespace {

struct ImportArgs
{
    QString source;
    QString book;
    QString title;
    QString copyright;
};

} // namespace

static int runImport(const QCommandLineParser& args)
{
    ImportArgs a;
    a.source = args.positionalArguments().at(0);
    a.book = args.positionalArguments().at(1);
    // QCommandLineParser has no required options, so the check is made here; a missing title is a
    // usage error and exits with 2.
    if (!args.isSet(QStringLiteral("title"))) {
        cliErr(trc("cli", "cantorelle-cli import: --title is required\n"));
        return 2;
    }
    a.title = args.value(QStringLiteral("title"));
    a.copyright = args.value(QStringLiteral("copyright"));
    const Result<QByteArray> in =
        inputfile::read(a.source, inputfile::kTextLimit, trc("cli", "a chord sheet"));
    if (!in) {
        cliErr(QStringLiteral("import: %1\n").arg(in.error()));
        return 1;
    }
    const importtext::Conversion converted = importtext::convert(importtext::decodeSource(*in));
    if (!converted.ok) {
        cliErr(converted.error + QLatin1Char('\n'));
        return 1;
    }
    if (const QString bad = win1252::describeUnencodable(a.copyright); !bad.isEmpty()) {
        cliErr(trc("cli", "import: the copyright cannot hold %1.\n").arg(bad));
        return 1;
    }

    // Held until the function returns, which covers the load, the added song and the save.
    const auto lock = cliproject::lockBook(a.book);
    if (!lock)
        return 1;
    SbProject project;
    if (!cliproject::loadOrCreate(project, a.book))
        return 1;
    if (const Result<void> title = checkNewSongTitle(project, a.title); !title) {
        cliErr(title.error() + QLatin1Char('\n'));
        return 1;
    }
    // The document lives only for this call; appendSong takes the song's text from it. The fill
    // uses the book's default song font, so the project must be loaded first.
    QTextDocument doc;
    importtext::fillDocument(&doc, converted.text, project.DefaultSongFont, converted.labelLines);
    cliproject::appendSong(project, a.title, &doc, a.copyright);
    project.Changed = true;
    return cliproject::save(project, a.book) ? 0 : 1;
}

static const CliVerb importVerb({"import",
                                 "IN.txt BOOK.sgb",
                                 2,
                                 2,
                                 "add a song typed as chord lines over lyric lines",
                                 {{"title", "the new song's title (required)", "T"},
                                  {"copyright", "the song's copyright line", "C"}}},
                                runImport);
