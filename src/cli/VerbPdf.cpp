// cantorelle-cli pdf: the songbook as one PDF in book form.
#include "CliProject.h"
#include "CliVerb.h"

#include "base/UserInteraction.h"
#include "model/SbProject.h"
#include "output/BookPdf.h"

#include <QFile>

namespace {

// Messages of the engine go to stderr; questions take their default answer.
class CliInteraction : public ScriptedInteraction
{
public:
    Answer message(const QString& text, Icon icon, Buttons buttons) override
    {
        cliErr(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")) +
               QLatin1Char('\n'));
        return ScriptedInteraction::message(text, icon, buttons);
    }
};

const char* const Usage =
    "pdf BOOK.sgb OUT.pdf [--songs \"T1,T2\"|--songs-file F] [--overheads|--with-overheads] "
    "[--no-contents] [--no-index]   the book as one PDF";

int fail(const QString& text)
{
    cliErr(QStringLiteral("cantorelle-cli pdf: ") + text + QLatin1Char('\n'));
    return 2;
}

int runPdf(const QStringList& args)
{
    QStringList positional;
    BookPdfOptions options;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--songs") || a == QLatin1String("--songs-file")) {
            if (i + 1 >= args.size())
                return fail(a + QStringLiteral(" needs a value"));
            if (options.songTitles)
                return fail(QStringLiteral("give --songs or --songs-file once"));
            const QString value = args[++i];
            if (a == QLatin1String("--songs")) {
                options.songTitles = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
            } else {
                QFile f(value);
                if (!f.open(QIODevice::ReadOnly))
                    return fail(QStringLiteral("cannot read %1: %2").arg(value, f.errorString()));
                QStringList titles;
                for (const QString& line :
                     QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
                    QString t = line;
                    if (t.endsWith(QLatin1Char('\r')))
                        t.chop(1);
                    if (!t.isEmpty())
                        titles.append(t);
                }
                options.songTitles = titles;
            }
        } else if (a == QLatin1String("--overheads")) {
            options.songSheets = false;
            options.overheads = true;
        } else if (a == QLatin1String("--with-overheads")) {
            options.overheads = true;
        } else if (a == QLatin1String("--no-contents")) {
            options.contents = false;
        } else if (a == QLatin1String("--no-index")) {
            options.index = false;
        } else if (a.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option %1\nusage: cantorelle-cli %2")
                            .arg(a, QLatin1String(Usage)));
        } else {
            positional.append(a);
        }
    }
    if (positional.size() != 2)
        return fail(QStringLiteral("usage: cantorelle-cli %1").arg(QLatin1String(Usage)));

    SbProject project;
    if (!cliproject::load(project, positional[0]))
        return 1;
    if (options.songTitles) {
        QStringList unknown;
        chooseSongs(project, options.songTitles, &unknown);
        if (!unknown.isEmpty())
            return fail(QStringLiteral("no song titled: ") + unknown.join(QStringLiteral(", ")));
    }
    CliInteraction ui;
    const BookPdfResult result = writeBookPdf(project, positional[1], options, &ui);
    if (!result.ok) {
        fail(result.error);
        return 1;
    }
    for (const QString& title : result.songsWithErrors)
        cliErr(QStringLiteral(
                   "cantorelle-cli pdf: song '%1' was printed as far as it could be laid out\n")
                   .arg(title));
    return result.songsWithErrors.isEmpty() && result.error.isEmpty() ? 0 : 1;
}

const CliVerb pdfVerb("pdf", Usage, runPdf);

} // namespace
