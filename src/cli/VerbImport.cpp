#include "CliProject.h"
#include "CliVerb.h"
#include "model/InputFile.h"
#include "model/SbProject.h"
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
    bool hasTitle = false;
};

bool parseArgs(const QStringList& args, ImportArgs& out)
{
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if ((a == QLatin1String("--title") || a == QLatin1String("--copyright")) &&
            i + 1 < args.size()) {
            if (a == QLatin1String("--title")) {
                out.title = args[++i];
                out.hasTitle = true;
            } else
                out.copyright = args[++i];
        } else if (a.startsWith(QLatin1String("--")))
            return false;
        else
            files << a;
    }
    if (files.size() != 2 || !out.hasTitle)
        return false;
    out.source = files[0];
    out.book = files[1];
    return true;
}

} // namespace

static int runImport(const QStringList& args)
{
    ImportArgs a;
    if (!parseArgs(args, a)) {
        cliErr(QStringLiteral(
            "usage: cantorelle-cli import IN.txt BOOK.sgb --title T [--copyright C]\n"));
        return 2;
    }
    const inputfile::ReadResult in =
        inputfile::read(a.source, inputfile::kTextLimit, QStringLiteral("a chord sheet"));
    if (!in.ok) {
        cliErr(QStringLiteral("import: %1\n").arg(in.error));
        return 1;
    }
    const importtext::Conversion converted =
        importtext::convert(importtext::decodeSource(in.bytes));
    if (!converted.ok) {
        cliErr(converted.error + QLatin1Char('\n'));
        return 1;
    }
    if (const QString bad = win1252::describeUnencodable(a.copyright); !bad.isEmpty()) {
        cliErr(QStringLiteral("import: the copyright cannot hold %1.\n").arg(bad));
        return 1;
    }

    SbProject project;
    if (!cliproject::loadOrCreate(project, a.book))
        return 1;
    if (const QString refusal = importtext::checkNewTitle(project, a.title); !refusal.isEmpty()) {
        cliErr(refusal + QLatin1Char('\n'));
        return 1;
    }
    QTextDocument doc;
    importtext::fillDocument(&doc, converted.text, project.DefaultSongFont);
    cliproject::appendSong(project, a.title, &doc, a.copyright);
    project.Changed = true;
    return cliproject::save(project, a.book) ? 0 : 1;
}

static const CliVerb
    importVerb("import",
               "import IN.txt BOOK.sgb --title T [--copyright C]   add a song typed as "
               "chord lines over lyric lines",
               runImport);
