// Builds a songbook from song source files (the form described in tools/SongSource.h);
// scripts/make-sample.sh makes the sample songbook with it.
#include "CliProject.h"
#include "CliVerb.h"
#include "base/Translate.h"
#include "model/InputFile.h"
#include "model/LayoutTemplate.h"
#include "model/SbProject.h"
#include "model/SongTitles.h"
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

// Reads one source file into a new song of project; prints the reason on failure.
bool addSong(SbProject& project, const QString& path)
{
    const Result<QByteArray> file =
        inputfile::read(path, inputfile::kTextLimit, trc("cli", "a song source"));
    if (!file) {
        cliErr(QStringLiteral("make-book: %1\n").arg(file.error()));
        return false;
    }
    const Result<songsource::Song> parsed = songsource::parse(
        importtext::decodeSource(*file), [&](const QString& t) { return project.LayoutExists(t); });
    if (!parsed) {
        cliErr(QStringLiteral("make-book: %1: %2\n").arg(path, parsed.error()));
        return false;
    }
    if (const Result<void> title = checkNewSongTitle(project, parsed->title); !title) {
        cliErr(QStringLiteral("make-book: %1: %2\n").arg(path, title.error()));
        return false;
    }
    QTextDocument doc;
    songsource::fillDocument(&doc, *parsed, project.DefaultSongFont);
    cliproject::appendSong(project, parsed->title, &doc, parsed->copyright);
    return true;
}

// Replaces the project's layouts with those of a layout template source. They are
// not linked to any file, so the book stands on its own wherever it is copied.
bool readLayouts(SbProject& project, const QString& path)
{
    const Result<QByteArray> file =
        inputfile::read(path, inputfile::kTextLimit, trc("cli", "a layout template source"));
    if (!file) {
        cliErr(QStringLiteral("make-book: %1\n").arg(file.error()));
        return false;
    }
    while (project.LayoutCount() > 0)
        project.RemoveLayout(project.LayoutTitle(0));
    if (const Result<void> read = ReadLayoutTemplateSource(QString::fromUtf8(*file), project);
        !read) {
        cliErr(QStringLiteral("make-book: %1: %2\n").arg(path, read.error()));
        return false;
    }
    return true;
}

} // namespace

static int runMakeBook(const QCommandLineParser& args)
{
    MakeBookArgs a;
    a.sources = args.positionalArguments();
    a.book = a.sources.takeFirst();
    a.title = args.value(QStringLiteral("title"));
    a.footer = args.value(QStringLiteral("footer"));
    a.layouts = args.value(QStringLiteral("layouts"));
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

static const CliVerb
    makeBookVerb({"make-book",
                  "BOOK.sgb SONG.txt...",
                  2,
                  -1,
                  "make a new songbook from song source files",
                  {{"title", "the songbook's title", "T"},
                   {"footer", "the footer text of every sheet", "F"},
                   {"layouts", "chord layouts from a layout template source", "TEMPLATE.txt"}}},
                 runMakeBook);
