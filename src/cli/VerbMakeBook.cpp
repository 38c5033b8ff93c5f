// Builds a songbook from song source files (the form described in tools/SongSource.h);
// scripts/make-sample.sh makes the sample songbook with it.
#include "CliProject.h"
#include "CliVerb.h"
#include "model/InputFile.h"
#include "model/LayoutTemplate.h"
#include "model/SbProject.h"
#include "tools/ImportText.h"
#include "tools/SongSource.h"

#include <QFileInfo>
#include <QTextDocument>

namespace {

struct MakeBookArgs
{
    QString book;
    QString title;
    QString footer;
    QString layouts;
    QStringList sources;
};

bool parseArgs(const QStringList& args, MakeBookArgs& out)
{
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--title") && i + 1 < args.size())
            out.title = args[++i];
        else if (a == QLatin1String("--footer") && i + 1 < args.size())
            out.footer = args[++i];
        else if (a == QLatin1String("--layouts") && i + 1 < args.size())
            out.layouts = args[++i];
        else if (a.startsWith(QLatin1String("--")))
            return false;
        else
            files << a;
    }
    if (files.size() < 2)
        return false;
    out.book = files.takeFirst();
    out.sources = files;
    return true;
}

// Reads one source file into a new song of project; prints the reason on failure.
bool addSong(SbProject& project, const QString& path)
{
    const inputfile::ReadResult file =
        inputfile::read(path, inputfile::kTextLimit, QStringLiteral("a song source"));
    if (!file.ok) {
        cliErr(QStringLiteral("make-book: %1\n").arg(file.error));
        return false;
    }
    const songsource::ParseResult parsed =
        songsource::parse(importtext::decodeSource(file.bytes),
                          [&](const QString& t) { return project.LayoutExists(t); });
    if (!parsed.ok) {
        cliErr(QStringLiteral("make-book: %1: %2\n").arg(path, parsed.error));
        return false;
    }
    if (const QString refusal = importtext::checkNewTitle(project, parsed.song.title);
        !refusal.isEmpty()) {
        cliErr(QStringLiteral("make-book: %1: %2\n").arg(path, refusal));
        return false;
    }
    QTextDocument doc;
    songsource::fillDocument(&doc, parsed.song, project.DefaultSongFont);
    cliproject::appendSong(project, parsed.song.title, &doc, parsed.song.copyright);
    return true;
}

// Replaces the project's layouts with those of a layout template source. They are
// not linked to any file, so the book stands on its own wherever it is copied.
bool readLayouts(SbProject& project, const QString& path)
{
    const inputfile::ReadResult file =
        inputfile::read(path, inputfile::kTextLimit, QStringLiteral("a layout template source"));
    if (!file.ok) {
        cliErr(QStringLiteral("make-book: %1\n").arg(file.error));
        return false;
    }
    while (project.LayoutCount() > 0)
        project.RemoveLayout(project.LayoutTitle(0));
    QString error;
    if (!ReadLayoutTemplateSource(QString::fromUtf8(file.bytes), project, &error)) {
        cliErr(QStringLiteral("make-book: %1: %2\n").arg(path, error));
        return false;
    }
    return true;
}

} // namespace

static int runMakeBook(const QStringList& args)
{
    MakeBookArgs a;
    if (!parseArgs(args, a)) {
        cliErr(QStringLiteral("usage: cantorelle-cli make-book BOOK.sgb [--title T] [--footer F] "
                              "[--layouts TEMPLATE.txt] SONG.txt...\n"));
        return 2;
    }
    SbProject project;
    project.CreateEmpty();
    if (!a.layouts.isEmpty() && !readLayouts(project, a.layouts))
        return 1;
    if (!a.title.isEmpty())
        project.setTitle(a.title);
    project.tFooterText = a.footer;
    for (const QString& source : a.sources)
        if (!addSong(project, source))
            return 1;
    return cliproject::save(project, a.book) ? 0 : 1;
}

static const CliVerb makeBookVerb(
    "make-book",
    "make-book BOOK.sgb [--title T] [--footer F] [--layouts TEMPLATE.txt] SONG.txt...   make a new "
    "songbook from song source files",
    runMakeBook);
